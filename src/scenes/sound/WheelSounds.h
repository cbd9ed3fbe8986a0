#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

// The wheel's sounds, made by code once per process: the whirr that loops while the reel turns
// (a whole number of ratchet clicks long, so it loops without a seam) and the pointer's tick.
class WheelSounds {
public:
    [[nodiscard]] static std::shared_ptr<const AudioClip> SpinLoop();
    [[nodiscard]] static std::shared_ptr<const AudioClip> Tick();
};
