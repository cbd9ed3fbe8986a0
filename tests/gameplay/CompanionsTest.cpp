/*
 * Checks small scene components one at a time, each in a TestWorld holding just the objects it
 * needs. The Load callback creates the objects, wires their fields and hands pointers out to the
 * test, which reads them after Load returns. Some results are there at once, while the press, the
 * spin and the profile badge need frames to run first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/BallSpin.h"
#include "gameplay/GamePlayImageShow.h"
#include "gameplay/GoalHoop.h"
#include "gameplay/PlayerAnimationController.h"
#include "gameplay/Shooter.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace {

TEST(Shooter, ShowsOutdoorsOnlyWhenItWasChosen) {
    const std::pair<int, bool> table[] = {{-1, false}, {0, false}, {1, true}};  // -1: key missing
    for (auto [outDoor, outside] : table) {
        TestWorld world;
        if (outDoor >= 0) Prefs::SetInt("OutDoor", outDoor);
        SceneObject *in = nullptr, *out = nullptr;
        world.Load([&](Scene& s) {
            in = &s.CreateObject("In");
            out = &s.CreateObject("Out");
            auto& shooter = s.CreateObject("Env").AddComponent<Shooter>();
            // The order matters: the indoor place is entry 0 and the outdoor one entry 1, like the
            // stored values. With the key missing, the indoor place shows.
            shooter.places = {in, out};
        });
        EXPECT_EQ(out->activeSelf(), outside) << outDoor;
        EXPECT_EQ(in->activeSelf(), !outside) << outDoor;
    }
}

TEST(GoalHoop, BuildsATwelveSphereRimAroundTheRingPoint) {
    TestWorld world;
    SceneObject* hoop = nullptr;
    world.Load([&](Scene& s) { (hoop = &s.CreateObject("Hoop"))->AddComponent<GoalHoop>(); });
    const auto spheres = hoop->GetComponents<SphereCollider>();
    ASSERT_EQ(spheres.size(), 12u);
    for (size_t i = 0; i < spheres.size(); ++i) {
        // The spheres must be solid: a trigger would report the ball but let it pass through the
        // rim.
        EXPECT_FALSE(spheres[i]->isTrigger);
        EXPECT_FLOAT_EQ(spheres[i]->radius, 0.042f);
        const glm::vec3 c = spheres[i]->center;
        EXPECT_FLOAT_EQ(c.y, 2.874f);
        EXPECT_NEAR(glm::length(glm::vec2(c.x - 0.088f, c.z - 1.109f)), 1.046f, 1e-5) << i;
    }
    // The distance check in the loop holds at any angle, so these two fix where the ring starts
    // and which way it turns. Twelve spheres are 30 degrees apart, so index 3 sits at 3 * 30 = 90
    // degrees, towards +x.
    EXPECT_NEAR(spheres[0]->center.z, 1.109f + 1.046f, 1e-5) << "the first at 0 degrees";
    EXPECT_NEAR(spheres[3]->center.x, 0.088f + 1.046f, 1e-5) << "the fourth at 90 degrees";
}

TEST(PlayerAnimationController, JumpIsTrueForThePressFrameOnly) {
    TestWorld world;
    Animator* animator = nullptr;
    world.Load([&](Scene& s) {
        SceneObject& player = s.CreateObject("Player");
        animator = &player.AddComponent<Animator>();
        player.AddComponent<PlayerAnimationController>();
    });
    EXPECT_TRUE(world.log().Contains("Player (Animator)"));
    world.Frame();
    // No release is ever queued, so the pointer is still down in the second frame after this. That
    // tells a press from a hold: a controller that read the held state would keep "jump" true.
    world.engine().input().QueuePointerDown({10.f, 10.f});
    world.Frame();
    EXPECT_TRUE(animator->GetBool("jump"));
    world.Frame();
    EXPECT_FALSE(animator->GetBool("jump")) << "still held, but not pressed this frame";
}

TEST(BallSpin, TurnsAtItsSpeedInGameTime) {
    TestWorld world;
    SceneObject* ball = nullptr;
    world.Load([&](Scene& s) {
        ball = &s.CreateObject("Ball");
        auto& spin = s.CreateObject("Spinner").AddComponent<BallSpin>();
        spin.ball = ball;
        spin.spinSpeed = 90.f;
    });
    // Thirty frames are half a second of game time, so 90 degrees a second gives 45. One frame
    // turns the ball 1.5 degrees, so the 0.5 tolerance catches a single frame too many or too few.
    world.Frames(30);
    const glm::vec3 forward = ball->transform().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 45.f, 0.5f);
    EXPECT_NEAR(forward.y, 0.f, 1e-5) << "about its own up axis";
}

TEST(GamePlayImageShow, ShowsTheProfileNameAndPicture) {
    TestWorld world;
    // The pictures count from 0, so 1 must pick the second one; a lookup that ignored the saved
    // value and took the first would fail.
    Prefs::SetInt("avatar", 1);
    Prefs::SetString("avatarName", "Ace");
    Image* image = nullptr;
    Text* name = nullptr;
    auto second = Sprite::Solid("b", glm::vec4(1.f));
    world.Load([&](Scene& s) {
        SceneObject& badge = s.CreateObject("Badge");
        auto& show = badge.AddComponent<GamePlayImageShow>();
        show.avatar = image = &badge.CreateChild("Avatar").AddComponent<Image>();
        show.avatarName = name = &badge.CreateChild("Name").AddComponent<Text>();
        show.avatarImage = {Sprite::Solid("a", glm::vec4(1.f)), second};
    });
    world.Frame();
    EXPECT_EQ(name->text, "Ace");
    EXPECT_EQ(image->sprite, second);
}

}  // namespace
