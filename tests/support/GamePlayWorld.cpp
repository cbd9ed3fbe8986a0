/*
 * Drives the shooting level for tests by queueing pointer input and stepping frames. Construction
 * adds the services and registers the scenes; Start must come next, since it loads the level that
 * the waiting, throwing and clicking methods act on. Content that fails to load, or a ball, meter
 * or control that can't be found, ends in a std::runtime_error.
 */
#include "support/GamePlayWorld.h"

#include <stdexcept>

#include "gameplay/BallLauncher.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiPointerRouter.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SceneCatalog.h"

namespace {
GameContent Shipped() {
    std::string error;
    auto content = GameContent::Load(GameContent::DefaultFile(), error);
    if (!content) throw std::runtime_error(error);
    return std::move(*content);
}
}  // namespace

GamePlayWorld::GamePlayWorld() : GamePlayWorld(Shipped()) {}

GamePlayWorld::GamePlayWorld(GameContent content) : _content(std::move(content)) {
    Engine& e = _world.engine();
    e.AddService(std::make_unique<PhysicsWorld>());
    e.AddService(std::make_unique<UiPointerRouter>(e));
    SceneCatalog::Register(e.scenes(), *_content);
}

void GamePlayWorld::Start(int level) {
    Prefs::SetInt("Levels", level);
    LongLivedObjects::Place(engine().scenes().persistentScene(), *_content);
    engine().scenes().LoadSceneNow(SceneCatalog::kLevel);
}

void GamePlayWorld::WaitForBall(double maxSeconds) {
    // Looks before stepping, so a ball already waiting costs no frame, and a limit of zero throws
    // at once.
    for (double t = 0; t < maxSeconds; t += TestWorld::kStep) {
        if (BallLauncher::Instance && BallLauncher::Instance->spawnBall &&
            BallLauncher::Instance->isActiveAndEnabled())
            return;
        _world.Frame();
    }
    throw std::runtime_error("no ball was made ready");
}

Slider* GamePlayWorld::meter() const {
    if (!BallLauncher::Instance || !BallLauncher::Instance->Slider) return nullptr;
    return BallLauncher::Instance->Slider->GetComponent<Slider>();
}

void GamePlayWorld::ThrowAt(float value) {
    Slider* slider = meter();
    if (!slider) throw std::runtime_error("no meter");
    // With the animator still running, the frames below could move the slider off the value before
    // the press is handled. Nothing here turns it back on.
    if (auto* sweep = slider->GetComponent<Animator>()) sweep->SetEnabled(false);
    slider->SetValue(value);
    // Between the goal counter and the meter: no control there.
    const glm::vec2 open{270.f, 480.f};
    // Press and release each get their own frame, so they don't arrive together in one.
    engine().input().QueuePointerDown(open);
    _world.Frame();
    engine().input().QueuePointerUp(open);
    _world.Frame();
}

void GamePlayWorld::Click(const std::string& name) {
    auto* router = engine().Service<UiPointerRouter>();
    // The centre is read once, so the release lands where the press did even if the control moves
    // in between.
    const auto centre = router->ScreenCentreOf(name);
    if (!centre) throw std::runtime_error("no control named " + name + " on screen");
    engine().input().QueuePointerDown(*centre);
    _world.Frame();
    engine().input().QueuePointerUp(*centre);
    _world.Frame();
}
