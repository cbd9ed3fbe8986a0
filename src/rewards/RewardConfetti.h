#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Confetti drawn in the UI, over whatever panel it sits in (the 3D particle effects lie under
// every panel and its dimmed backdrop): Play(at) bursts the pieces up and out from a point of
// the parent's layout; they fall, flutter and fade, and are hidden again after kSeconds.
// Time: real time. Wiring: `pieces` are the confetti's objects (small UI pictures, children of
// this object, hidden until played); empty references are skipped.
class RewardConfetti : public Behaviour {
public:
    static constexpr float kSeconds = 1.6f;
    static constexpr float kGravity = 900.f;  // reference pixels per second squared

    std::vector<Ref<SceneObject>> pieces;

    void Play(glm::vec2 at);
    [[nodiscard]] bool playing() const { return _playing; }

    void Update() override;

private:
    void Place();

    glm::vec2 _at{0.f};
    float _time = 0.f;
    bool _playing = false;
};
