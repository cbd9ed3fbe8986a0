#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/wheelkit/ObjectTemplate.h"

class TextMesh;

// One sector of the fortune wheel: its coins, a second amount nothing reads, the big-win mark,
// and what its win shows. With autoText its 3D label shows the coins in the en-US "N0" form
// (1000 as "1,000").
// Wiring: the scene sets the amounts with Setup and the effects; `Text` is taken from the
// sector's own object in Start.
// Order: PlayHit creates each hit effect, then plays hitSound, then raises hitEvent.
class Sector : public Behaviour {
private:
    bool autoText = false;
    int coins = 0;
    int Gold = 0;
    bool bigWin = false;

public:
    std::vector<ObjectTemplate> hitEffects;
    float destroyTime = 2.f;
    Event<> hitEvent;
    std::shared_ptr<const AudioClip> hitSound;
    Ref<TextMesh> Text;

    void Setup(int coinAmount, bool isBigWin, bool writeLabel, int gold = 0);
    [[nodiscard]] int Coins() const { return coins; }
    [[nodiscard]] int Golds() const { return Gold; }
    [[nodiscard]] bool BigWin() const { return bigWin; }

    // Plays the win of this sector at a world position; each effect is removed destroyTime later.
    void PlayHit(glm::vec3 position);

    // 1234567 as "1,234,567"; negative amounts keep their sign.
    [[nodiscard]] static std::string FormatN0(int amount);

    void Start() override;
};
