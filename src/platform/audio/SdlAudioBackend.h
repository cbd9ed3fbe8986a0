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
// changes always reach the right sound. The mix is summed in 32-bit float (mono at the clips'
// 44.1 kHz, or the rate and channels the device offers), where a sum of loud sounds can go past
// full scale without harm, and a limiter then brings every frame under its ceiling below full
// scale before SDL turns it into the device's own format: no mix ever clips. Each clip is turned
// into the mix's format once and kept while the backend lives. Only one can be open at a time:
// SDL_mixer's device is global.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default sound device (44.1 kHz mono, or the rate and channels the device offers).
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
    // The mix is summed in float and limited (always, unless SDL refused the format).
    [[nodiscard]] bool MixesInFloat() const;
    // True when the mix runs at the clips' rate and channels, so a clip's samples only change type.
    [[nodiscard]] bool MixesClipsAtTheirRate() const;
    // The limiter on the summed mix.
    [[nodiscard]] const Limiter& limiter() const { return _limiter; }

    // A source volume 0..1 as SDL_mixer's 0..128.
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
        std::vector<float> samples;  // what the chunk plays, when made here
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
