#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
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

// How a bare world is set up. Bullet's defaults (a dynamic-tree broadphase, ten solver
// iterations, every bound recomputed each step, pools for 4096 manifolds) against what its own
// demos and a hand-tuned game would pick for a handful of fixed colliders and one ball.
struct BareTuning {
    enum class Broadphase { Dbvt, Simple, AxisSweep };
    Broadphase broadphase = Broadphase::Dbvt;
    int solverIterations = 10;
    bool sleepingStatics = false;  // fixed colliders asleep, their bounds computed once
    bool smallPools = false;       // 512 manifolds and algorithms instead of 4096
};

// A bare btDiscreteDynamicsWorld of the level's colliders and one ball: no engine, no
// components, no sync. Throws the ball every kStepsPerThrow steps.
class BareHoopWorld {
public:
    explicit BareHoopWorld(const BareTuning& tuning)
        : _configuration(Construction(tuning)),
          _dispatcher(&_configuration),
          _broadphase(MakeBroadphase(tuning)),
          _world(&_dispatcher, _broadphase.get(), &_solver, &_configuration),
          _ballShape(CourtLayout::kBallRadius) {
        _world.setGravity(btVector3(0.f, -9.81f, 0.f));
        _world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        _world.getSolverInfo().m_numIterations = tuning.solverIterations;
        _world.setForceUpdateAllAabbs(!tuning.sleepingStatics);
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
        gCalculateCombinedFrictionCallback = &AverageFriction;
        for (const Box& b : CourtBoxes())
            AddStatic(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f), b.centre,
                      b.bounciness, b.friction, tuning.sleepingStatics);
        const float rimRadius = GoalHoop::kSphereRadius * CourtLayout::HoopScale();
        for (const glm::vec3& c : RimCentres())
            AddStatic(std::make_unique<btSphereShape>(rimRadius), c, 0.f, 0.6f, tuning.sleepingStatics);

        btVector3 inertia;
        _ballShape.calculateLocalInertia(CourtLayout::kBallMass, inertia);
        _ball = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(CourtLayout::kBallMass, nullptr, &_ballShape, inertia));
        _ball->setRestitution(0.75f);
        _ball->setFriction(0.6f);
        _ball->setDamping(0.f, 1.f - std::exp(-0.05f));
        _ball->setCcdMotionThreshold(CourtLayout::kBallRadius);
        _ball->setCcdSweptSphereRadius(CourtLayout::kBallRadius * 0.9f);
        _world.addRigidBody(_ball.get());
    }
    ~BareHoopWorld() {
        _world.removeRigidBody(_ball.get());
        for (auto& o : _statics) _world.removeCollisionObject(o.get());
    }
    BareHoopWorld(const BareHoopWorld&) = delete;
    BareHoopWorld& operator=(const BareHoopWorld&) = delete;

    void Step() {
        if (_step++ % kStepsPerThrow == 0) {
            _ball->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(kRelease.x, kRelease.y, kRelease.z)));
            _ball->setInterpolationWorldTransform(_ball->getWorldTransform());
            _ball->setLinearVelocity(btVector3(kThrow.x, kThrow.y, kThrow.z));
            _ball->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
            _ball->activate(true);
        }
        _world.stepSimulation(kStep, 0);
    }
    [[nodiscard]] btVector3 ball() const { return _ball->getWorldTransform().getOrigin(); }

private:
    static btDefaultCollisionConstructionInfo Construction(const BareTuning& tuning) {
        btDefaultCollisionConstructionInfo info;
        if (tuning.smallPools) {
            info.m_defaultMaxPersistentManifoldPoolSize = 512;
            info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        }
        return info;
    }
    static std::unique_ptr<btBroadphaseInterface> MakeBroadphase(const BareTuning& tuning) {
        switch (tuning.broadphase) {
            case BareTuning::Broadphase::Simple:
                return std::make_unique<btSimpleBroadphase>(64);
            case BareTuning::Broadphase::AxisSweep:
                return std::make_unique<btAxisSweep3>(btVector3(-30.f, -10.f, -30.f),
                                                      btVector3(30.f, 20.f, 30.f), 64);
            case BareTuning::Broadphase::Dbvt:
                break;
        }
        return std::make_unique<btDbvtBroadphase>();
    }
    void AddStatic(std::unique_ptr<btCollisionShape> shape, const glm::vec3& at, float bounciness,
                   float friction, bool sleeping) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        object->setRestitution(bounciness);
        object->setFriction(friction);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        _world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        if (sleeping) object->setActivationState(ISLAND_SLEEPING);
        _shapes.push_back(std::move(shape));
        _statics.push_back(std::move(object));
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    btSphereShape _ballShape;
    std::unique_ptr<btRigidBody> _ball;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _statics;
    int _step = 0;
};

// The largest distance between the ball of two tunings over ten throws.
float LargestDrift(const BareTuning& a, const BareTuning& b) {
    BareHoopWorld one(a), two(b);
    float drift = 0.f;
    for (int i = 0; i < 10 * kStepsPerThrow; ++i) {
        one.Step();
        two.Step();
        drift = std::max(drift, float(one.ball().distance(two.ball())));
    }
    return drift;
}

// Bullet's defaults: what a first try at a bare world looks like.
void BM_BareBulletHoopWorldDefaults(benchmark::State& state) {
    BareHoopWorld world{BareTuning{}};
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_BareBulletHoopWorldDefaults);

// The reference the engine's step is measured against: the cheapest settings that still throw
// every ball on exactly the defaults' path (checked over ten throws before timing). A
// sweep-and-prune broadphase in fixed world bounds, as Bullet's demos use for small scenes; the
// fixed colliders asleep so their bounds are not recomputed; four solver iterations (two change
// the bounce off the rim); the engine's small pools. The other broadphases and fewer iterations
// were timed the same way and are no faster or change the throw.
void BM_BareBulletHoopWorld(benchmark::State& state) {
    BareTuning tuned;
    tuned.broadphase = BareTuning::Broadphase::AxisSweep;
    tuned.solverIterations = 4;
    tuned.sleepingStatics = true;
    tuned.smallPools = true;
    if (const float drift = LargestDrift(tuned, BareTuning{}); drift > 0.f) {
        state.SkipWithError(("the tuned world throws differently: " + std::to_string(drift) + " m").c_str());
        return;
    }
    BareHoopWorld world(tuned);
    for (auto _ : state) world.Step();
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
