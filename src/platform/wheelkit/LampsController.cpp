/*
 * Steps a lamp pattern in whole beats and dresses each lamp to match. SetFlash restarts the count
 * and Update advances it; both go through ShowBeat, which recomputes every lit flag.
 */
#include "platform/wheelkit/LampsController.h"

#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"

void LampsController::Awake() {
    _random.seed(seed);
}

void LampsController::SetFlash(LampsFlash mode) {
    _mode = mode;
    _clock = 0.f;
    _beats = 0;
    ShowBeat();
}

void LampsController::Update() {
    if (_mode == LampsFlash::NoneEnabled || _mode == LampsFlash::NoneDisabled) return;
    _clock += Time::deltaTime();
    // A long frame plays all the beats it covers: with beat 0.12, 0.3 seconds gives two and
    // carries 0.06 over. Without the test for a positive beat, zero would loop forever.
    while (beat > 0.f && _clock >= beat) {
        _clock -= beat;
        ++_beats;
        ShowBeat();
    }
}

void LampsController::ShowBeat() {
    _lit.assign(lamps.size(), false);
    const size_t spacing = static_cast<size_t>(chaseSpacing > 0 ? chaseSpacing : 1);
    for (size_t i = 0; i < lamps.size(); ++i) {
        switch (_mode) {
            case LampsFlash::Random:
                _lit[i] = (_random() & 1u) != 0;
                break;
            case LampsFlash::All:
                _lit[i] = _beats % 2 == 0;
                break;
            case LampsFlash::Sequence:
                // With spacing 3, beat 4 lights lamps 1, 4, 7 and so on.
                _lit[i] = i % spacing == static_cast<size_t>(_beats) % spacing;
                break;
            case LampsFlash::NoneEnabled:
                _lit[i] = true;
                break;
            case LampsFlash::NoneDisabled:
                _lit[i] = false;
                break;
        }
        if (MeshRenderer* lamp = lamps[i].Get()) lamp->material = _lit[i] ? litMaterial : unlitMaterial;
    }
}
