#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A sound held in memory: mono 16-bit samples at kSampleRate.
// A clip made by Deferred knows its length at once and makes its samples on first use (Samples(),
// from any thread, once); the samples are the same whoever asks first, so a headless run, which
// never listens, never pays for them and stays deterministic.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    using Maker = std::function<std::vector<int16_t>()>;

    std::string name;
    std::vector<int16_t> samples;  // an immediate clip's samples; read any clip through Samples()

    // `frames` is the number of samples `make` returns.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Deferred(std::string name, size_t frames,
                                                                   Maker make);

    [[nodiscard]] const std::vector<int16_t>& Samples() const;
    [[nodiscard]] size_t frames() const { return _make ? _frames : samples.size(); }
    [[nodiscard]] double length() const { return static_cast<double>(frames()) / kSampleRate; }

private:
    Maker _make;
    size_t _frames = 0;
    mutable std::once_flag _made;
    mutable std::vector<int16_t> _deferred;
};
