#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/EngineService.h"
#include "platform/tween/EaseAnim.h"

class Engine;
class Object;
class SceneObject;
class Tween;
class ValueTween;

// Drives the tweens of one engine. Time: once a frame, after the routines and before rendering
// (LateUpdate), each tween is moved on by the frame's game time (scaled delta), or by its real
// time if it asks for it. Order: tweens move in the order they were played; a tween played
// during the drive (from a callback) first moves in the next frame. Finished tweens are dropped.
class Tweener final : public EngineService {
public:
    // The engine's tweener, added on first use.
    static Tweener& Of(Engine& engine);
    // Of the current engine.
    static Tweener& Current();

    // Starts driving a tween; returns it as the handle.
    template <class T>
    std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
        _tweens.push_back(tween);
        return tween;
    }

    // Endless back-and-forth scale of `target` from its present scale to `to` in `seconds`
    // and back again; killed with the object.
    static std::shared_ptr<ValueTween> ScalePingPong(SceneObject& target, glm::vec3 to, double seconds);

    // Kills every tween whose target is `target`.
    void KillTweensOf(const Object& target);

    [[nodiscard]] size_t activeCount() const;

    void LateUpdate() override;

private:
    explicit Tweener(Engine& engine) : _engine(engine) {}

    Engine& _engine;
    std::vector<std::shared_ptr<Tween>> _tweens;
};
