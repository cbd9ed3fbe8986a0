#pragma once

#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/wheelkit/LampsFlash.h"

class Material;
class MeshRenderer;

// The lamps round a fortune wheel's rim. Each lamp is a renderer that wears `litMaterial` while
// lit and `unlitMaterial` while dark; SetFlash picks the pattern (LampsFlash).
// Time: game time; the pattern moves on every `beat` seconds.
// Wiring: `lamps` and both materials are set by the scene; a lamp that is gone is skipped.
// Order: SetFlash shows the first beat of the new pattern at once; Update moves it on.
class LampsController : public Behaviour {
public:
    std::vector<Ref<MeshRenderer>> lamps;
    std::shared_ptr<Material> litMaterial;
    std::shared_ptr<Material> unlitMaterial;
    float beat = 0.12f;
    // In Sequence, one lamp in `chaseSpacing` is lit.
    int chaseSpacing = 3;
    uint32_t seed = 7;

    void SetFlash(LampsFlash mode);
    [[nodiscard]] LampsFlash flash() const { return _mode; }
    [[nodiscard]] bool IsLit(size_t lamp) const { return lamp < _lit.size() && _lit[lamp]; }
    // How many beats the current pattern has shown.
    [[nodiscard]] int beatCount() const { return _beats; }

    void Awake() override;
    void Update() override;

private:
    void ShowBeat();

    LampsFlash _mode = LampsFlash::NoneEnabled;
    std::vector<bool> _lit;
    std::mt19937 _random;
    float _clock = 0.f;
    int _beats = 0;
};
