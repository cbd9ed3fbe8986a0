/*
 * Times PhysicsWorld::FixedStep as the number of moving balls grows against a fixed court. Loading
 * the scene runs the builder, which also collects the balls' Rigidbody pointers; the loop uses
 * them to throw the balls again and steps the physics service directly, without a whole engine
 * frame.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// One physics step of a shooting level: a floor, a backboard, a hoop's twelve rim spheres, the
// goal trigger under the ring and a few balls in the air (thrown again every two seconds, so
// they never all go to sleep).
void BM_PhysicsStep(benchmark::State& state) {
    const int ballCount = static_cast<int>(state.range(0));
    Engine engine;
    PhysicsWorld& physics = engine.AddService(std::make_unique<PhysicsWorld>());
    // Borrowed pointers: the scene owns the bodies, so they hold only while it stays loaded.
    std::vector<Rigidbody*> balls;
    engine.scenes().Register(0, "Court", [&](Scene& s) {
        SceneObject& floor = s.CreateObject("Floor");
        floor.transform().localPosition = {0.f, -0.5f, 0.f};
        floor.AddComponent<BoxCollider>().size = {30.f, 1.f, 30.f};
        SceneObject& board = s.CreateObject("Backboard");
        board.transform().localPosition = {0.f, 3.4f, 6.f};
        board.AddComponent<BoxCollider>().size = {1.8f, 1.05f, 0.05f};
        SceneObject& hoop = s.CreateObject("Hoop");
        hoop.transform().localPosition = {0.f, 0.f, 4.5f};
        for (int i = 0; i < 12; ++i) {
            const float a = 3.14159265f / 6.f * i;
            auto& rim = hoop.AddComponent<SphereCollider>();
            rim.radius = 0.042f;
            // In the hoop's local units, which the 0.22 scale set below shrinks: the ring radius
            // of 1.046 becomes about 0.23 m.
            rim.center = {0.088f + 1.046f * std::sin(a), 2.874f, 1.109f + 1.046f * std::cos(a)};
        }
        SceneObject& goal = hoop.CreateChild("Goal");
        // Shares the ring's x and z offsets and sits 0.274 local units below it.
        goal.transform().localPosition = {0.088f, 2.6f, 1.109f};
        auto& trigger = goal.AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {0.8f, 0.2f, 0.8f};
        hoop.transform().localScale = glm::vec3(0.22f);
        for (int i = 0; i < ballCount; ++i) {
            SceneObject& ball = s.CreateObject("Ball" + std::to_string(i));
            balls.push_back(&ball.AddComponent<Rigidbody>());
            auto& sphere = ball.AddComponent<SphereCollider>();
            sphere.radius = 0.12f;
            sphere.bounciness = 0.8f;
        }
    });
    engine.scenes().LoadSceneNow(0);
    auto throwAll = [&] {
        for (size_t i = 0; i < balls.size(); ++i) {
            // The 0.3 m spacing exceeds the 0.24 m ball diameter, so no two balls start
            // overlapped. Ball 0 starts at x = -0.9 and ball 3 at 0.
            balls[i]->transform().localPosition = {0.3f * static_cast<float>(i) - 0.9f, 1.8f, 0.f};
            balls[i]->SetVelocity({0.f, 6.f, 4.5f + 0.2f * static_cast<float>(i)});
        }
    };
    int step = 0;
    for (auto _ : state) {
        // True on the first iteration too, so the balls are placed before any step is taken.
        if (step++ % 120 == 0) throwAll();
        physics.FixedStep(1.f / 60.f);
    }
    balls.clear();
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(6)->Arg(20);

}  // namespace
