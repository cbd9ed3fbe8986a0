#include "gameplay/CutSceneSkip.h"

#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiPointerRouter.h"

namespace {
// The clocks' rounding, forgiven as the engine's own real-time waits forgive it.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

bool CutSceneSkip::Tapped() {
    if (!Input::GetMouseButtonDown(0) || Time::timeScale() <= 0.f) return false;
    Engine& engine = Engine::Current();
    if (!engine.input().pressHasPosition()) return true;
    const UiPointerRouter* router = engine.Service<UiPointerRouter>();
    return !router || !router->pressCaughtByUi();
}

Routine CutSceneSkip::Wait(SceneObject* cut, double seconds) {
    const double end = Time::realtimeSinceStartup() + seconds;
    // Looked up before the first wait, while `cut` is sure to be alive; held weakly after.
    const Ref<CutSceneSkip> skip = cut ? cut->GetComponent<CutSceneSkip>() : nullptr;
    if (skip) skip->Restart();
    // A named awaitable: GCC 12 destroys a temporary of a co_await expression twice, and this
    // one holds a reference counted weak handle.
    const WaitUntil over([end, skip] {
        return Time::realtimeSinceStartup() + kTimeEpsilon >= end || (skip && skip->skipped());
    });
    co_await over;
    if (skip) skip->Close();
}

void CutSceneSkip::Restart() {
    _shownAt = Time::realtimeSinceStartup();
    _skipped = _closed = false;
    // The hint follows in Update: switching it here, while the cut-scene's own activation is
    // still walking its children, would enable it twice.
}

void CutSceneSkip::Close() {
    _closed = true;
    SetActive(hint, false);
}

bool CutSceneSkip::Open() const {
    return !_skipped && !_closed && Time::realtimeSinceStartup() + kTimeEpsilon >= _shownAt + lockedSeconds;
}

void CutSceneSkip::OnEnable() {
    Restart();
}

void CutSceneSkip::Update() {
    if (Open() && Tapped()) _skipped = true;
    SetActive(hint, Open());
}
