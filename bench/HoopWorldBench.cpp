/*
 * Times one 1/60 s physics step of the same court, rim and ball in two setups. CourtBoxes and
 * RimCentres supply world-space geometry to both benchmarks, so a change there moves both, while
 * the ball's properties are written out in each and have to be changed in both places. Each loop
 * puts the ball back at the release point before the step that starts a throw.
 */
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "gameplay/GoalHoop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/CourtLayout.h"

// The level's colliders, once in bare Bullet and once through the engine's physics world, so the
// cost of the wrapper (and, beside BM_HeadlessLevelFrame, of a whole engine frame) shows as a
// ratio in one run. Both throw one ball at the ring every two seconds of game time.
namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kStepsPerThrow = 120;
// From 4.6 m in front of the ring, a 50 degree throw that reaches it.
const glm::vec3 kRelease{0.f, CourtLayout::kReleaseHeight, -4.6f};
// About 7.25 m/s. The 4.6 m forward take 4.6 / 4.66 = 0.99 s, at which time the ball is 5.55 *
// 0.99 - 4.905 * 0.99^2, or about 0.7 m, above its release height.
const glm::vec3 kThrow{0.f, 5.55f, 4.66f};

// Sizes are full edge lengths, not half extents, and centres are in world space.
struct Box {
    glm::vec3 centre, size;
    float bounciness, friction;
};

// Floor, the three walls and the backboard, as the level places them.
std::vector<Box> CourtBoxes() {
    const glm::vec3 ring = CourtLayout::RingCentre();
    const float boardFront = ring.z + CourtLayout::kBoardToRingCentre;
    // Each centre is set back by half a thickness so that the faces land where play needs them:
    // the floor's top at y = 0, the side walls' inner faces at x = -9.5 and 9.5, the board's front
    // at boardFront.
    return {
        {{0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, 0.6f, 0.5f},
        {{0.f, 3.f, 4.9f}, {40.f, 6.f, 0.4f}, 0.4f, 0.6f},
        {{-9.7f, 3.f, -6.f}, {0.4f, 6.f, 40.f}, 0.4f, 0.6f},
        {{9.7f, 3.f, -6.f}, {0.4f, 6.f, 40.f}, 0.4f, 0.6f},
        {{0.f, ring.y - 0.15f + 0.535f, boardFront + 0.025f}, {1.83f, 1.07f, 0.05f}, 0.5f, 0.6f},
    };
}

// The twelve rim spheres in world space.
std::vector<glm::vec3> RimCentres() {
    const float s = CourtLayout::HoopScale();
    const glm::vec3 ring = CourtLayout::RingCentre();
    std::vector<glm::vec3> centres;
    for (int i = 0; i < GoalHoop::kRimSpheres; ++i) {
        // Sphere 0 lies on the ring's +z side and sphere 3, at 90 degrees, on its +x side. The 30
        // degree step closes the circle only with twelve spheres.
        const float theta = glm::radians(30.f * static_cast<float>(i));
        centres.push_back(ring + s * glm::vec3(GoalHoop::kRingRadius * std::sin(theta), 0.f,
                                               GoalHoop::kRingRadius * std::cos(theta)));
    }
    return centres;
}

// Bullet multiplies the two values by default. The mean makes the ball (0.75) on the floor (0.6)
// bounce with 0.675 instead of 0.45.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// A bare btDiscreteDynamicsWorld step of the level's colliders and one ball: no engine, no
// components, no sync.
void BM_BareBulletHoopWorld(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0.f, -9.81f, 0.f));
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // These callbacks are globals of the process, not settings of this world, so they stay in
    // force after the benchmark returns.
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCalculateCombinedFrictionCallback = &AverageFriction;

    // The world and the collision objects keep raw pointers, so these vectors own what they point
    // to. Growth moves only the unique_ptrs, never the shapes or objects themselves.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    auto addStatic = [&](std::unique_ptr<btCollisionShape> shape, const glm::vec3& at, float bounciness,
                         float friction) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        object->setRestitution(bounciness);
        object->setFriction(friction);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // The mask clears the static bit, so touching statics such as the floor and walls never
        // form pairs with each other.
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        shapes.push_back(std::move(shape));
        statics.push_back(std::move(object));
    };
    // btBoxShape takes half extents: the 40 x 1 x 40 floor becomes 20 x 0.5 x 20.
    for (const Box& b : CourtBoxes())
        addStatic(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f), b.centre,
                  b.bounciness, b.friction);
    // There is no parent transform here to scale the spheres, so the radius is scaled by hand.
    const float rimRadius = GoalHoop::kSphereRadius * CourtLayout::HoopScale();
    for (const glm::vec3& c : RimCentres())
        addStatic(std::make_unique<btSphereShape>(rimRadius), c, 0.f, 0.6f);

    btSphereShape ballShape(CourtLayout::kBallRadius);
    btVector3 inertia;
    // A dynamic body needs its inertia computed from the shape; with zero inertia, contacts could
    // not make it spin.
    ballShape.calculateLocalInertia(CourtLayout::kBallMass, inertia);
    btRigidBody ball(
        btRigidBody::btRigidBodyConstructionInfo(CourtLayout::kBallMass, nullptr, &ballShape, inertia));
    ball.setRestitution(0.75f);
    ball.setFriction(0.6f);
    // Bullet scales spin by (1 - damping)^dt, so this value gives a decay of exp(-0.05 t): about
    // 90% of the spin is left after two seconds.
    ball.setDamping(0.f, 1.f - std::exp(-0.05f));
    // At 7.25 m/s the ball moves 0.12 m per step, more than the board's 0.05 m thickness. Sweeping
    // a slightly smaller sphere on fast steps keeps it from passing through.
    ball.setCcdMotionThreshold(CourtLayout::kBallRadius);
    ball.setCcdSweptSphereRadius(CourtLayout::kBallRadius * 0.9f);
    world.addRigidBody(&ball);

    int step = 0;
    for (auto _ : state) {
        if (step++ % kStepsPerThrow == 0) {
            ball.setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(kRelease.x, kRelease.y, kRelease.z)));
            // setWorldTransform leaves the interpolation transform alone, which would otherwise
            // still hold the end of the last flight.
            ball.setInterpolationWorldTransform(ball.getWorldTransform());
            ball.setLinearVelocity(btVector3(kThrow.x, kThrow.y, kThrow.z));
            ball.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
            // A ball that came to rest may be asleep, and setting its velocity does not wake it.
            ball.activate(true);
        }
        // Zero substeps makes Bullet take exactly one step of kStep, with no time carried over
        // between iterations.
        world.stepSimulation(kStep, 0);
    }
    // The ball and statics were declared after the world and so are destroyed before it; they have
    // to leave it first.
    world.removeRigidBody(&ball);
    for (auto& o : statics) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_BareBulletHoopWorld);

// The same colliders and ball as engine components, in the level's hierarchy (the rim spheres on
// a scaled child of the hoop), stepped through PhysicsWorld: the price of the wrapper's sync.
void BM_PhysicsWorldHoopWorld(benchmark::State& state) {
    Engine engine;
    PhysicsWorld& physics = engine.AddService(std::make_unique<PhysicsWorld>());
    // Filled in by the builder when LoadSceneNow runs it; the scene owns the component.
    Rigidbody* ball = nullptr;
    engine.scenes().Register(0, "Court", [&](Scene& s) {
        SceneObject& court = s.CreateObject("Court");
        for (const Box& b : CourtBoxes()) {
            auto& box = court.CreateChild("Box").AddComponent<BoxCollider>();
            box.center = b.centre;
            box.size = b.size;
            box.bounciness = b.bounciness;
            box.friction = b.friction;
        }
        SceneObject& hoop = court.CreateChild("Hoop");
        SceneObject& rim = hoop.CreateChild("Rim");
        const float scale = CourtLayout::HoopScale();
        rim.transform().localScale = glm::vec3(scale);
        for (const glm::vec3& c : RimCentres()) {
            auto& sphere = rim.AddComponent<SphereCollider>();
            sphere.radius = GoalHoop::kSphereRadius;
            // The rim's scale multiplies local values, so dividing here brings the sphere back to
            // c. The radius stays unscaled for the same reason.
            sphere.center = c / scale;
        }
        SceneObject& ballObject = s.CreateObject("Ball");
        ball = &ballObject.AddComponent<Rigidbody>();
        ball->mass = CourtLayout::kBallMass;
        auto& sphere = ballObject.AddComponent<SphereCollider>();
        sphere.radius = CourtLayout::kBallRadius;
        sphere.bounciness = 0.75f;
    });
    engine.scenes().LoadSceneNow(0);
    int step = 0;
    for (auto _ : state) {
        if (step++ % kStepsPerThrow == 0) {
            ball->transform().localPosition = kRelease;
            ball->SetVelocity(kThrow);
            ball->SetAngularVelocity(glm::vec3(0.f));
        }
        // Calling the physics service directly keeps the rest of an engine frame out of the
        // timing.
        physics.FixedStep(kStep);
    }
}
BENCHMARK(BM_PhysicsWorldHoopWorld);

}  // namespace
