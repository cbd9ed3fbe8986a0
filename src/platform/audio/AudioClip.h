#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A sound held in memory: mono 16-bit samples at kSampleRate.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<int16_t> samples;

    [[nodiscard]] double length() const { return static_cast<double>(samples.size()) / kSampleRate; }
};
