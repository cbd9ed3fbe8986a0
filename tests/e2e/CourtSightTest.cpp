#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/BallLauncher.h"
#include "menu/CourtChoice.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/CourtLayout.h"
#include "scenes/art/CourtArt.h"
#include "support/GamePlayWorld.h"

namespace {

struct Box {
    std::string name;
    glm::vec3 min, max;
};

// The world bounds of every drawn part of the court's dress (the active place under
// "Environment": floor, stands or fence, trees, city); the hoop and the player are not scenery.
std::vector<Box> Scenery(Engine& engine) {
    std::vector<Box> boxes;
    SceneObject* places = engine.scenes().Find("Environment");
    EXPECT_NE(places, nullptr);
    if (!places) return boxes;
    std::vector<MeshRenderer*> renderers;
    places->GetComponentsInChildren<MeshRenderer>(renderers);
    for (const MeshRenderer* r : renderers) {
        if (!r->mesh) continue;
        const glm::mat4 m = r->transform().localToWorldMatrix();
        const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
        Box box{r->gameObject().name, glm::vec3(1e9f), glm::vec3(-1e9f)};
        for (int c = 0; c < 8; ++c) {
            const glm::vec3 corner(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z);
            const glm::vec3 w(m * glm::vec4(corner, 1.f));
            box.min = glm::min(box.min, w);
            box.max = glm::max(box.max, w);
        }
        boxes.push_back(box);
    }
    return boxes;
}

// Whether the segment from a to b passes through the box (slab test).
bool Crosses(const Box& box, glm::vec3 a, glm::vec3 b) {
    float t0 = 0.f, t1 = 1.f;
    const glm::vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (a[i] < box.min[i] || a[i] > box.max[i]) return false;
            continue;
        }
        float near = (box.min[i] - a[i]) / d[i], far = (box.max[i] - a[i]) / d[i];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

// The path of a throw at `speed` from the launcher, stepped as the physics steps it, until it
// reaches the board's plane or falls to the floor.
std::vector<glm::vec3> Flight(const BallLauncher& launcher, float speed) {
    std::vector<glm::vec3> path;
    glm::vec3 p = launcher.transform().position();
    glm::vec3 v = launcher.ballshootPoint->transform().forward() * speed;
    const float board = CourtLayout::RingCentre().z + CourtLayout::kBoardToRingCentre;
    for (int i = 0; i < 600 && p.y > CourtLayout::kBallRadius && p.z < board; ++i) {
        path.push_back(p);
        v.y -= 9.81f / 60.f;
        p += v / 60.f;
    }
    return path;
}

SceneObject* FindDeep(SceneObject& root, const std::string& name) {
    if (root.name == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (SceneObject* found = FindDeep(*root.GetChild(i), name)) return found;
    return nullptr;
}

// On every level of both courts, nothing of the court's dress stands between the round's camera
// and what the player watches: every point of an early, a perfect and a late throw's flight,
// the rim all round, the ball in the hands and the player's face, hands and knees.
TEST(CourtSight, NoSceneryStandsBetweenTheCameraAndThePlayOnAnyLevelOrCourt) {
    GamePlayWorld probe;
    const int levels = static_cast<int>(probe.content().levels().levels.size());
    ASSERT_GE(levels, 6);
    for (const CourtChoice::Row& court : CourtChoice::kCourts) {
        for (int level = 0; level < levels; ++level) {
            SCOPED_TRACE(std::string(court.names.title) + ", level " + std::to_string(level + 1));
            GamePlayWorld game;
            Prefs::SetInt("OutDoor", court.outDoor);
            game.Start(level);
            game.WaitForBall();
            const Camera* camera = Camera::main();
            ASSERT_NE(camera, nullptr);
            const glm::vec3 eye = camera->transform().position();
            // Inside the place's clear room, not looking in over its fence or stands.
            const CourtArt::Place& place = CourtArt::Of(court.court);
            EXPECT_LT(std::abs(eye.x), place.sideX);
            EXPECT_LT(eye.z, place.backZ);
            EXPECT_LT(glm::distance(
                          eye, CourtLayout::CameraPosition(game.content().levels().levels[level].shootPoint)),
                      1e-3f);
            const BallLauncher* launcher = BallLauncher::Instance.Get();
            ASSERT_TRUE(launcher && launcher->ballshootPoint && launcher->player && launcher->instance);

            struct Target {
                std::string what;
                glm::vec3 at;
                float radius;  // the target's own size: the segment stops at its surface
            };
            std::vector<Target> targets;
            for (float speed :
                 {BallLauncher::kEarlySpeed, BallLauncher::kPerfectSpeed, BallLauncher::kLateSpeed}) {
                const std::vector<glm::vec3> path = Flight(*launcher, speed);
                EXPECT_GT(path.size(), 30u);
                for (size_t i = 0; i < path.size(); i += 3)
                    targets.push_back(
                        {"a throw at " + std::to_string(int(speed)) + " m/s, frame " + std::to_string(i),
                         path[i], CourtLayout::kBallRadius});
            }
            for (int k = 0; k < 12; ++k) {
                const float a = glm::radians(30.f * k);
                targets.push_back({"the rim",
                                   CourtLayout::RingCentre() +
                                       CourtLayout::kRimRadius * glm::vec3(std::cos(a), 0.f, std::sin(a)),
                                   0.02f});
            }
            targets.push_back(
                {"the waiting ball", launcher->instance->transform().position(), CourtLayout::kBallRadius});
            for (const char* part : {"Face", "HandL", "HandR", "KneeL", "KneeR"}) {
                SceneObject* p = FindDeep(*launcher->player, part);
                ASSERT_NE(p, nullptr) << part;
                targets.push_back({std::string("the player's ") + part, p->transform().position(), 0.05f});
            }

            const std::vector<Box> scenery = Scenery(game.engine());
            EXPECT_GT(scenery.size(), 10u);
            std::ostringstream covered;
            int shown = 0;
            for (const Target& t : targets) {
                const float length = glm::distance(eye, t.at);
                const glm::vec3 end = eye + (t.at - eye) * ((length - t.radius) / length);
                for (const Box& box : scenery)
                    if (Crosses(box, eye, end) && shown++ < 8)
                        covered << "\n  " << t.what << " behind " << box.name;
            }
            EXPECT_EQ(shown, 0) << "camera at " << eye.x << ", " << eye.y << ", " << eye.z << covered.str();
        }
    }
}

}  // namespace
