#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/art/CharacterArt.h"
#include "support/TestWorld.h"

namespace {

// A character in an empty scene whose animator the test drives like the launcher does.
struct CharacterAnimation : ::testing::Test {
    TestWorld world;
    CharacterArt::Parts parts;
    Ref<Animator> animator;

    void Build(CharacterArt::Performance performance) {
        world.Load([&](Scene& s) {
            parts = CharacterArt::Build(s.CreateObject("Player"));
            animator = CharacterArt::Animate(parts, performance);
        });
        world.Frame();
    }
    [[nodiscard]] float HipHeight() const { return parts.hips->transform().localPosition.y; }
    // How high the throwing hand is above the floor.
    [[nodiscard]] float ArmRaise() const { return parts.handR->transform().position().y; }
};

TEST_F(CharacterAnimation, TheShooterThrowsOnShootHopsOnJumpAndReturnsToIdle) {
    Build(CharacterArt::Performance::Shooter);
    ASSERT_EQ(animator->currentState(), "Idle");
    const float idleRaise = ArmRaise();

    // The press: the launcher sets both, the jump driver clears "jump" the next frame.
    animator->SetBool("jump", true);
    animator->SetBool("shoot", true);
    world.Frame();
    animator->SetBool("jump", false);
    EXPECT_EQ(animator->currentState(), "Shoot") << "the throw wins over the hop";
    world.Step(1.5);
    EXPECT_EQ(animator->currentState(), "Shoot") << "the follow-through holds while shoot is set";
    EXPECT_GT(ArmRaise(), idleRaise + 0.5f) << "the shooting arm is up";

    animator->SetBool("shoot", false);  // the next ball is prepared
    world.Frame();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_NEAR(ArmRaise(), idleRaise, 0.05f);

    // A press with no ball waiting: just a hop, up in the air half-way, then idle again.
    const float standing = HipHeight();
    animator->SetBool("jump", true);
    world.Frame();
    animator->SetBool("jump", false);
    EXPECT_EQ(animator->currentState(), "Jump");
    world.Step(0.55);
    EXPECT_GT(HipHeight(), standing + 0.2f);
    world.Step(0.6);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_NEAR(HipHeight(), standing, 0.02f);
}

TEST_F(CharacterAnimation, CutSceneLoopsPlayWhateverTheParametersSay) {
    struct Case {
        CharacterArt::Performance performance;
        bool hops;
    };
    for (const Case c : {Case{CharacterArt::Performance::Celebrate, true},
                         Case{CharacterArt::Performance::Disappointed, false}}) {
        Build(c.performance);
        animator->SetBool("shoot", true);
        float low = 10.f, high = -10.f;
        for (int i = 0; i < 120; ++i) {
            world.Frame();
            low = std::min(low, HipHeight());
            high = std::max(high, HipHeight());
        }
        EXPECT_EQ(animator->currentState(),
                  c.performance == CharacterArt::Performance::Celebrate ? "Celebrate" : "Disappointed");
        EXPECT_EQ(high - low > 0.15f, c.hops) << "hops: " << c.hops;
    }
}

TEST_F(CharacterAnimation, APartThatIsGoneIsSkipped) {
    Build(CharacterArt::Performance::Shooter);
    Destroy(*parts.shoulderR);
    world.Frame();
    animator->SetBool("shoot", true);
    world.Step(1.0);
    EXPECT_FALSE(parts.shoulderR);
    EXPECT_EQ(animator->currentState(), "Shoot");
}

}  // namespace
