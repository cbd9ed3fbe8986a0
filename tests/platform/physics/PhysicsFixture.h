#pragma once

#include <memory>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

// A test engine with a physics world, and the pieces the game's scenes are made of.
struct PhysicsFixture {
    TestWorld world;
    PhysicsWorld& physics = world.engine().AddService(std::make_unique<PhysicsWorld>());

    static constexpr float kBallRadius = 0.12f;

    // A 20 x 1 x 20 slab whose top face is at height `top`.
    static SceneObject& Floor(Scene& s, float top = 0.f, float bounciness = 0.f) {
        SceneObject& floor = s.CreateObject("Floor");
        floor.transform().localPosition = {0.f, top - 0.5f, 0.f};
        auto& box = floor.AddComponent<BoxCollider>();
        box.size = {20.f, 1.f, 20.f};
        box.bounciness = bounciness;
        return floor;
    }

    // A basketball-sized dynamic sphere.
    static SceneObject& Ball(Scene& s, const glm::vec3& position, float bounciness = 0.f,
                             const std::string& name = "Ball") {
        SceneObject& ball = s.CreateObject(name);
        ball.tag = "Ball";
        ball.transform().localPosition = position;
        ball.AddComponent<Rigidbody>().mass = 0.6f;
        auto& sphere = ball.AddComponent<SphereCollider>();
        sphere.radius = kBallRadius;
        sphere.bounciness = bounciness;
        return ball;
    }
};
