#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"

struct Mix_Chunk;

// Plays sources on the sound device through SDL2_mixer. Each source gets a mixer channel of its
// own the first time it plays and keeps it until it goes away, so pausing, resuming and volume
// changes always reach the right sound. The device is asked for the clips' own format (mono,
// 16-bit, 44.1 kHz); when it gives that, the mixer plays the clips' samples where they are,
// otherwise each clip is converted to the device's format once and kept while the backend lives.
// Every channel is mixed at 1/kHeadroom of its volume, so a sum of loud sounds has room to go
// past a source's full scale without clipping; after the mix its level is brought back up in
// float and a limiter holds every frame under its ceiling below full scale: no mix ever clips.
// Only one can be open at a time: SDL_mixer's device is global.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default sound device (44.1 kHz, 16-bit, mono, or what the device offers).
    // Returns nullptr, with the reason in `error` when given, when SDL audio or the device is
    // unavailable or another SdlAudioBackend is open. Never throws, never aborts.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> TryCreate(std::string* error = nullptr);
    // Halts every channel, frees the converted clips and closes the device.
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(AudioSource& source) override;
    void Pause(AudioSource& source) override;
    void Resume(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void SetVolume(AudioSource& source) override;
    void Release(AudioSource& source) override;

    // The mixer channel of a source, or -1 before it first plays and after it is released.
    [[nodiscard]] int ChannelOf(const AudioSource& source) const;
    // Mixer channels allocated so far (they grow as sources are added, never shrink).
    [[nodiscard]] int channelCount() const { return _channelCount; }
    // The device as opened.
    [[nodiscard]] int deviceFrequency() const { return _frequency; }
    [[nodiscard]] int deviceChannels() const { return _deviceChannels; }
    [[nodiscard]] uint16_t deviceFormat() const { return _deviceFormat; }  // an SDL AUDIO_* format
    // True when the device plays the clips' format, so no clip is copied for it.
    [[nodiscard]] bool PlaysClipsAsTheyAre() const;
    // The limiter on the summed mix.
    [[nodiscard]] const Limiter& limiter() const { return _limiter; }

    // How far under a source's level each channel is mixed: room for loud sounds over each other.
    static constexpr float kHeadroom = 2.f;
    // A source volume 0..1 as SDL_mixer's 0..128, with the headroom taken off.
    [[nodiscard]] static int MixVolume(float volume);

protected:
    void ListenerPauseChanged() override;

private:
    SdlAudioBackend(int frequency, int deviceChannels, uint16_t deviceFormat);
    // SDL_mixer's hook after it has summed the channels (audio thread).
    static void PostMix(void* self, uint8_t* stream, int bytes);

    [[nodiscard]] Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    [[nodiscard]] int AcquireChannel(AudioSource& source);

    struct CachedChunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the address from being reused
        Mix_Chunk* chunk = nullptr;
    };

    int _frequency;
    int _deviceChannels;
    uint16_t _deviceFormat;
    Limiter _limiter;
    int _channelCount = 0;
    std::unordered_map<const AudioSource*, int> _channels;
    std::vector<int> _freeChannels;
    std::unordered_map<const AudioClip*, CachedChunk> _chunks;
};
