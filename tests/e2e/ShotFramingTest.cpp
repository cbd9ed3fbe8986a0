#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "gameplay/BallLauncher.h"
#include "gameplay/ShotBall.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "scenes/CourtLayout.h"
#include "scenes/GamePlayHud.h"
#include "support/GamePlayWorld.h"

namespace {

// Where the round's camera shows a point; fails when the point is behind the camera.
glm::vec2 OnScreen(const glm::vec3& world) {
    const Camera* camera = Camera::main();
    EXPECT_NE(camera, nullptr);
    if (!camera) return {-1.f, -1.f};
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    EXPECT_GT(p.z, 0.f) << "behind the camera";
    return {p.x, p.y};
}

// How wide a sphere of `radius` at `world` shows on the round's camera, in reference pixels.
float OnScreenSize(const glm::vec3& world, float radius) {
    const Camera* camera = Camera::main();
    if (!camera) return 0.f;
    const glm::vec3 side = camera->transform().right() * radius;
    const glm::vec3 a = camera->WorldToScreenPoint(world - side),
                    b = camera->WorldToScreenPoint(world + side);
    return glm::distance(glm::vec2(a), glm::vec2(b));
}

// The ball as a whole (its centre and a radius's margin around it) inside the play area.
bool Inside(glm::vec2 p, float margin) {
    const UiRect& a = GamePlayHud::kPlayArea;
    return p.x - margin >= a.x && p.x + margin <= a.xMax() && p.y - margin >= a.y && p.y + margin <= a.yMax();
}

SceneObject* FindDeep(SceneObject& root, const std::string& name) {
    if (root.name == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (SceneObject* found = FindDeep(*root.GetChild(i), name)) return found;
    return nullptr;
}

// On every level, the waiting ball and each frame of an early, a perfect and a late throw, from
// the release to its first touch of the ring, the board, the floor or a wall, are inside the
// part of the screen between the HUD's bands, as the round's camera projects them.
TEST(ShotFraming, TheWaitingBallAndEveryThrowsFlightStayInThePlayArea) {
    struct Band {
        const char* name;
        float meterValue;
    } bands[] = {{"early", 2.5f}, {"perfect", 6.5f}, {"late", 11.5f}};
    constexpr float kMargin = 6.f;  // at least; the ball's own radius on screen where larger
    constexpr float kGravityStep = 9.81f / 60.f;
    GamePlayWorld probe;
    const int levels = static_cast<int>(probe.content().levels().levels.size());
    ASSERT_GE(levels, 6);
    for (int level = 0; level < levels; ++level) {
        for (const Band& band : bands) {
            SCOPED_TRACE("level " + std::to_string(level) + ", " + band.name);
            GamePlayWorld game;
            game.Start(level);
            game.WaitForBall();
            game.world().Frames(2);
            SceneObject* waiting = BallLauncher::Instance->instance.Get();
            ASSERT_NE(waiting, nullptr);
            const glm::vec2 held = OnScreen(waiting->transform().position());
            EXPECT_TRUE(Inside(held, kMargin)) << "waiting ball at " << held.x << ", " << held.y;
            // In the player's hands: both reach it.
            ASSERT_TRUE(BallLauncher::Instance->player);
            for (const char* hand : {"HandL", "HandR"}) {
                SceneObject* h = FindDeep(*BallLauncher::Instance->player, hand);
                ASSERT_NE(h, nullptr) << hand;
                EXPECT_LT(glm::distance(h->transform().position(), waiting->transform().position()), 0.2f)
                    << hand;
            }

            game.ThrowAt(band.meterValue);
            auto* body = waiting->GetComponent<Rigidbody>();
            auto* sphere = waiting->GetComponent<SphereCollider>();
            ASSERT_TRUE(body && sphere);
            glm::vec3 last = body->velocity();
            int frames = 0;
            std::ostringstream outside;
            for (; frames < 600; ++frames) {
                const glm::vec2 p = OnScreen(waiting->transform().position());
                const float radius = std::max(
                    kMargin, 0.5f * OnScreenSize(waiting->transform().position(), CourtLayout::kBallRadius));
                if (!Inside(p, radius)) outside << " frame " << frames << " (" << p.x << ", " << p.y << ")";
                game.world().Frame();
                const glm::vec3 v = body->velocity();
                // A goal: the ball drops through the ring without its collision shape.
                if (!sphere->enabled()) break;
                // Free flight changes the velocity by one step of gravity; a touch changes it more.
                if (glm::length(v - last - glm::vec3(0.f, -kGravityStep, 0.f)) > 0.5f) break;
                last = v;
            }
            EXPECT_GT(frames, 20) << "the flight ended at once";
            EXPECT_LT(frames, 600) << "the ball never touched anything";
            EXPECT_TRUE(outside.str().empty()) << "outside the play area:" << outside.str();
        }
    }
}

// The court fills a phone's screen: at the top of a perfect throw on every level, the ball and
// the ring show at least twice as wide as under the wide camera the round had before (measured
// then on these levels: the ball 13.4 to 15.1 pixels, the ring 19.2 to 23.3), and the ring's
// centre is still in the play area, so the player sees where the ball will drop; once it is down,
// the camera is back where it rests, with the next ball in sight.
TEST(ShotFraming, AtThePeakOfAPerfectThrowTheBallAndTheRingShowTwiceTheirFormerSize) {
    struct Before {
        float ball, ring;  // on-screen widths in reference pixels, at the ball's peak
    } constexpr kBefore[] = {{15.1f, 23.3f}, {14.2f, 20.9f}, {14.7f, 22.2f},
                             {13.9f, 20.3f}, {13.7f, 20.0f}, {13.4f, 19.2f}};
    constexpr float kMargin = 6.f;
    GamePlayWorld probe;
    const int levels = static_cast<int>(probe.content().levels().levels.size());
    ASSERT_EQ(levels, static_cast<int>(std::size(kBefore)));
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        GamePlayWorld game;
        game.Start(level);
        game.WaitForBall();
        SceneObject* ball = BallLauncher::Instance->instance.Get();
        ASSERT_NE(ball, nullptr);
        const float ringAtRest = OnScreenSize(CourtLayout::RingCentre(), CourtLayout::kRimRadius);
        game.ThrowAt(6.5f);
        auto* body = ball->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        int frames = 0;
        while (body->velocity().y > 0.f && frames++ < 300) game.world().Frame();
        const float ballWidth = OnScreenSize(ball->transform().position(), CourtLayout::kBallRadius);
        const float ringWidth = OnScreenSize(CourtLayout::RingCentre(), CourtLayout::kRimRadius);
        const glm::vec2 ring = OnScreen(CourtLayout::RingCentre());
        std::cout << "level " << level + 1 << ": ball " << ballWidth << " px at its peak (was "
                  << kBefore[level].ball << "), ring " << ringWidth << " px (was " << kBefore[level].ring
                  << "), at rest " << ringAtRest << " px\n";
        EXPECT_GE(ballWidth, 2.f * kBefore[level].ball);
        EXPECT_GE(ringWidth, 2.f * kBefore[level].ring);
        EXPECT_GE(ringAtRest, 2.f * kBefore[level].ring);
        EXPECT_TRUE(Inside(ring, 0.f)) << "the ring at " << ring.x << ", " << ring.y;
        // Once the ball is down the camera is back at rest, the next ball in sight.
        game.world().Step(3.0);
        const Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        EXPECT_NEAR(camera->transform().localEulerAngles().x, CourtLayout::kCameraPitch, 0.1f);
        SceneObject* next = BallLauncher::Instance->instance.Get();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Inside(OnScreen(next->transform().position()), kMargin));
    }
}

// The other half of the promise: while a ball waits, and with the grade labels up, nothing the
// HUD draws (its counters, meter, badge, pause button, grades) reaches into the play area.
TEST(ShotFraming, NothingOfTheHudReachesIntoThePlayArea) {
    GamePlayWorld game;
    game.Start(0);
    game.WaitForBall();
    for (const char* grade : {"Early", "Perfect", "Late"})
        if (SceneObject* o = game.engine().scenes().Find(std::string("GamePlayCanvas/") + grade))
            o->SetActive(true);
    game.world().Frame();
    const UiRect& area = GamePlayHud::kPlayArea;
    std::vector<std::string> inside;
    int drawn = 0;
    for (Canvas* canvas : UiTree::CanvasesBottomToTop(game.engine().scenes()))
        UiTree::ForEachInDrawOrder(*canvas, [&](SceneObject& o, const UiFrame& frame, const UiRect&) {
            const auto* graphic = o.GetComponent<Graphic>();
            if (!graphic || !graphic->enabled()) return;
            ++drawn;
            const UiRect r = frame.screenRect();
            if (r.x < area.xMax() && area.x < r.xMax() && r.y < area.yMax() && area.y < r.yMax())
                inside.push_back(o.name + " at y " + std::to_string(int(r.y)) + ".." +
                                 std::to_string(int(r.yMax())));
        });
    EXPECT_GT(drawn, 10);
    std::string names;
    for (const std::string& n : inside) names += "\n  " + n;
    EXPECT_TRUE(inside.empty()) << "in the play area:" << names;
}

}  // namespace
