/*
 * Holds a sector's amounts and plays its win. Setup has to come before Start, which writes the
 * label once from the coins set by then.
 */
#include "rewards/Sector.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TextMesh.h"

void Sector::Setup(int coinAmount, bool isBigWin, bool writeLabel, int gold) {
    coins = coinAmount;
    bigWin = isBigWin;
    autoText = writeLabel;
    Gold = gold;
}

std::string Sector::FormatN0(int amount) {
    // Widened first, since negating the lowest int would overflow.
    const long long value = amount;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for 1234567, before the 2
        // and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void Sector::Start() {
    Text = GetComponent<TextMesh>();
    if (autoText && Text) Text->text = FormatN0(coins);
}

void Sector::PlayHit(glm::vec3 position) {
    for (const ObjectTemplate& make : hitEffects) {
        if (!make) continue;
        SceneObject& effect = make(gameObject().scene(), nullptr);
        effect.transform().SetPosition(position);
        // The delayed call holds a Ref and tests it, so an effect already destroyed is skipped.
        Ref<SceneObject> made = &effect;
        InvokeFunction(
            [made] {
                if (made) Destroy(*made);
            },
            destroyTime);
    }
    if (hitSound) {
        // An AudioSource added here is found and reused by the next hit.
        AudioSource* source = GetComponent<AudioSource>();
        if (!source) source = &gameObject().AddComponent<AudioSource>();
        source->clip = hitSound;
        source->loop = false;
        source->Play();
    }
    hitEvent.Invoke();
}
