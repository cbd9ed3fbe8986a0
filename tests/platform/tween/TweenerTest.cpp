/*
 * Plays tweens against a test world's clock and checks when they move, finish and leave the
 * Tweener. A test hands a tween to the engine's Tweener, advances time with Step or Frame, then
 * reads the tween's own state or a journal of strings written by the callbacks. The journal keeps
 * order and duplicates, so one comparison shows both that a completion came once and that it came
 * in the right place. Time scale is global, so the pause test puts it back to 1 before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/ValueTween.h"
#include "support/TestWorld.h"

namespace {

std::shared_ptr<ValueTween> Logged(std::vector<std::string>& journal, const std::string& name, double from,
                                   double to, double seconds) {
    auto t = std::make_shared<ValueTween>(from, to, seconds);
    // The callback holds the journal by reference and the name by copy, so the journal must
    // outlive the tween while the name may be a temporary.
    t->onComplete = [&journal, name] { journal.push_back(name + " done"); };
    return t;
}

TEST(Tweener, ValueWaitsItsDelayEasesAndCompletesOnceOnExactlyItsEnd) {
    TestWorld world;
    world.Load([](Scene&) {});
    std::vector<std::string> journal;
    std::vector<double> values;
    auto t = Logged(journal, "t", 10.0, 20.0, 1.0);
    // The delay comes before the one-second main part, which puts the end at 1.5 s.
    t->delay = 0.5;
    t->ease = EaseAnim::EaseInQuad;
    t->onUpdate = [&](double v) { values.push_back(v); };
    Tweener::Of(world.engine()).Play(t);

    world.Step(0.45);
    EXPECT_TRUE(values.empty());  // still in its delay
    world.Step(0.55);             // 1.0 s in: half-way through the main part
    ASSERT_FALSE(values.empty());
    // Half-way through, the eased value climbs 10 units per second, so the tolerance of 0.4 leaves
    // room for about 0.04 s of frame rounding.
    EXPECT_NEAR(values.back(), 12.5, 0.4);  // 10 + 10 * 0.5^2
    world.Step(2.0);                        // long past the end: a second completion would show
    EXPECT_DOUBLE_EQ(values.back(), 20.0);
    EXPECT_EQ(journal, std::vector<std::string>{"t done"});
    EXPECT_EQ(Tweener::Of(world.engine()).activeCount(), 0u);
}

TEST(Tweener, GameTimeStandsStillWhilePausedButARealTimeTweenRunsOn) {
    TestWorld world;
    world.Load([](Scene&) {});
    std::vector<std::string> journal;
    Tweener& tweener = Tweener::Of(world.engine());
    tweener.Play(Logged(journal, "game", 0, 1, 0.5));
    auto real = Logged(journal, "real", 0, 1, 0.5);
    real->useRealTime = true;
    tweener.Play(real);
    // Both tweens need 0.5 s. At scale 0 the one-second step adds nothing to game time, so only
    // the real-time tween can finish in it.
    Time::SetTimeScale(0.f);
    world.Step(1.0);
    EXPECT_EQ(journal, std::vector<std::string>{"real done"});
    Time::SetTimeScale(1.f);
    world.Step(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"real done", "game done"}));
}

TEST(Tweener, PingPongGoesThereAndBackWithoutEnd) {
    TestWorld world;
    world.Load([](Scene&) {});
    bool completed = false;
    auto t = std::make_shared<ValueTween>(1.0, 2.0, 1.0);
    t->pingPong = true;
    t->onComplete = [&] { completed = true; };
    Tweener::Of(world.engine()).Play(t);
    world.Step(1.5);  // there, and half-way back
    EXPECT_NEAR(t->value(), 1.5, 0.02);
    world.Step(0.5);
    EXPECT_NEAR(t->value(), 1.0, 0.02);
    // Sixty seconds is thirty round trips of 2 s, and onComplete must stay silent at each turn.
    world.Step(60.0);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t->isActive());
}

TEST(Tweener, SequenceStartsEachStepWhenThePreviousCompletes) {
    TestWorld world;
    world.Load([](Scene&) {});
    std::vector<std::string> journal;
    auto seq = std::make_shared<TweenSequence>();
    auto first = Logged(journal, "first", 0, 1, 0.25);
    auto second = Logged(journal, "second", 0, 1, 0.25);
    // first is captured by copy, so second shares ownership of it and the check stays valid
    // whatever the sequence does with finished steps.
    second->onUpdate = [&, first](double) {
        // The second step never moves before the first is complete.
        if (!first->isComplete()) journal.push_back("second moved early");
    };
    seq->Append(first).AppendCallback([&] { journal.push_back("between"); }).Append(second);
    seq->onComplete = [&] { journal.push_back("sequence done"); };
    Tweener::Of(world.engine()).Play(seq);
    // 0.3 s covers the 0.25 s of first. The callback takes no time of its own, so it runs within
    // the same step, while second still has most of its way to go.
    world.Step(0.3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first done", "between"}));
    world.Step(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"first done", "between", "second done", "sequence done"}));
}

TEST(Tweener, ATweenDiesWithItsTargetAndAKilledTweenNeverCompletes) {
    TestWorld world;
    SceneObject* target = nullptr;
    world.Load([&](Scene& s) { target = &s.CreateObject("Target"); });
    std::vector<std::string> journal;
    Tweener& tweener = Tweener::Of(world.engine());
    auto withTarget = Logged(journal, "targeted", 0, 1, 1.0);
    withTarget->SetTarget(*target);
    int updatesAfterDeath = 0;
    bool dead = false;
    withTarget->onUpdate = [&](double) { updatesAfterDeath += dead ? 1 : 0; };
    tweener.Play(withTarget);
    auto killed = tweener.Play(Logged(journal, "killed", 0, 1, 1.0));
    world.Step(0.2);
    // Both tweens are 0.2 s into their 1 s here, so a later journal entry could only come from a
    // tween that outlived its target or its Kill.
    Destroy(*target);
    killed->Kill();
    world.Frame();  // the object goes at the end of this frame
    dead = true;
    world.Step(2.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(updatesAfterDeath, 0);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST(Tweener, ScalePingPongPulsesFromThePresentScale) {
    TestWorld world;
    SceneObject* button = nullptr;
    world.Load([&](Scene& s) {
        button = &s.CreateObject("Button");
        // The pulse starts from 2, not from 1, and the other end is 1.075. It reaches that after
        // one second and is back at 2 after two.
        button->transform().localScale = glm::vec3(2.f);
    });
    Tweener::ScalePingPong(*button, glm::vec3(1.075f), 1.0);
    world.Step(1.0);
    EXPECT_NEAR(button->transform().localScale.x, 1.075f, 0.01f);
    world.Step(1.0);
    EXPECT_NEAR(button->transform().localScale.y, 2.f, 0.01f);
}

}  // namespace
