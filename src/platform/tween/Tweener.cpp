/*
 * Keeps an engine's tweens in one list and moves them on in LateUpdate. Killing only marks a
 * tween; it leaves the list after the drive loop, so indexes stay valid while callbacks run.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/ValueTween.h"

Tweener& Tweener::Of(Engine& engine) {
    if (Tweener* t = engine.Service<Tweener>()) return *t;
    // The constructor is private, so make_unique could not call it.
    return engine.AddService(std::unique_ptr<Tweener>(new Tweener(engine)));
}

Tweener& Tweener::Current() {
    return Of(Engine::Current());
}

std::shared_ptr<ValueTween> Tweener::ScalePingPong(SceneObject& target, glm::vec3 to, double seconds) {
    // Read once, at the call: during an earlier ping-pong this is the scale of that moment.
    const glm::vec3 from = target.transform().localScale;
    auto tween = std::make_shared<ValueTween>(0.0, 1.0, seconds);
    tween->pingPong = true;
    tween->SetTarget(target);
    Ref<SceneObject> object = &target;
    tween->onUpdate = [object, from, to](double p) {
        if (object) object->transform().localScale = glm::mix(from, to, static_cast<float>(p));
    };
    return Of(target.scene().engine()).Play(std::move(tween));
}

void Tweener::KillTweensOf(const Object& target) {
    for (auto& t : _tweens)
        if (t->IsTargetedAt(target)) t->Kill();
}

size_t Tweener::activeCount() const {
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](auto& t) { return t->isActive(); }));
}

void Tweener::LateUpdate() {
    const TimeState& time = _engine.time();
    // Callbacks may play new tweens: drive only those that were there when the frame began.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that plays a tween may reallocate the list.
        std::shared_ptr<Tween> tween = _tweens[i];
        double dt = tween->useRealTime ? time.unscaledDeltaTime : time.deltaTime;
        tween->Advance(dt);
    }
    // Also drops tweens killed since the last frame.
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
}
