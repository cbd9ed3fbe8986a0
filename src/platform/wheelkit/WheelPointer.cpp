/*
 * Unwraps the reel's z angle into a running signed travel and counts the sector edges between one
 * frame's travel and the next. Start has to take the first angle, or the reel's resting angle
 * would count as turning in the first Update.
 */
#include "platform/wheelkit/WheelPointer.h"

#include <cmath>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"

void WheelPointer::AddFlapClip(Animator& animator, Ref<SceneObject> pointer, float amplitudeDeg,
                               float period) {
    animator.AddClip(std::make_unique<ProceduralClip>([pointer, amplitudeDeg, period](Animator&, float time) {
        if (!pointer || period <= 0.f) return;
        const float phase = std::fmod(std::fabs(time) / period, 1.f);
        // The kick falls off as a square: full amplitude at phase 0, a quarter of it at phase 0.5.
        pointer->transform().SetLocalEulerAngles({0.f, 0.f, amplitudeDeg * (1.f - phase) * (1.f - phase)});
    }));
}

float WheelPointer::ReelAngle() const {
    return reel ? reel->transform().localEulerAngles().z : 0.f;
}

void WheelPointer::Start() {
    _lastAngle = ReelAngle();
}

void WheelPointer::Update() {
    if (!reel || sectorAngleDeg <= 0.f) return;
    const float angle = ReelAngle();
    // The frame's turn, taken the short way round: the reel never turns half a turn in a frame.
    float delta = std::remainder(angle - _lastAngle, 360.f);
    _lastAngle = angle;
    // With 45 degree sectors, travel from 40 to 50 goes from sector 0 to 1, one edge; turning back
    // also gives one.
    const double before = std::floor(_travel / sectorAngleDeg);
    _travel += delta;
    const double after = std::floor(_travel / sectorAngleDeg);
    const int passed = static_cast<int>(std::fabs(after - before));
    if (passed == 0) return;
    _ticks += passed;
    if (AudioSource* source = tick.Get()) source->Play();
}
