#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Mixer.h"

// Plays sources on the sound device, mixed by the game itself on SDL's audio callback. Each
// source gets a voice of its own the first time it plays and keeps it until it goes away, so
// pausing, resuming and volume changes always reach the right sound. A voice holds its own copy
// of what it plays (the clip, kept alive, and where it is), never a pointer into the source, and
// a source that goes away has its voice stopped before it is gone. The device is opened in the
// stream's own format (mono float at the clips' rate); SDL converts that to whatever the hardware
// takes. The callback sums the voices in float and limits the sum under a ceiling below full
// scale: no mix ever clips. Only one can be open at a time.
// Threads: the callback runs on SDL's audio thread; every change to the voices is made under the
// device's lock, kept to a few assignments (clips are made and let go outside it).
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default sound device (44.1 kHz, mono, float; SDL converts for the hardware).
    // Returns nullptr, with the reason in `error` when given, when SDL audio or the device is
    // unavailable or another SdlAudioBackend is open. Never throws, never aborts.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> TryCreate(std::string* error = nullptr);
    // Stops the callback and closes the device.
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(AudioSource& source) override;
    void Pause(AudioSource& source) override;
    void Resume(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void SetVolume(AudioSource& source) override;
    void Release(AudioSource& source) override;

    // What a source's voice is doing, read under the lock; nothing before the source first plays
    // and after it is released.
    struct VoiceState {
        bool playing = false;
        bool paused = false;  // by the game
        bool heard = false;   // playing, not paused, and the listener not paused
        float volume = 0.f;
        size_t position = 0;  // in frames of the clip
    };
    [[nodiscard]] std::optional<VoiceState> VoiceOf(const AudioSource& source) const;
    // Voices that are playing (a paused one included), and voices held by sources.
    [[nodiscard]] size_t playingVoices() const;
    [[nodiscard]] size_t voiceCount() const;
    // The device as opened.
    [[nodiscard]] int deviceFrequency() const { return _frequency; }
    [[nodiscard]] int deviceChannels() const { return _deviceChannels; }
    [[nodiscard]] uint16_t deviceFormat() const { return _deviceFormat; }  // an SDL AUDIO_* format
    // The limiter on the summed mix.
    [[nodiscard]] const Limiter& limiter() const { return _mixer.limiter(); }

protected:
    void ListenerPauseChanged() override;

private:
    SdlAudioBackend(uint32_t device, int frequency, int deviceChannels, uint16_t deviceFormat);
    // SDL's audio callback (audio thread, with the device's lock held).
    static void Fill(void* self, uint8_t* stream, int bytes);

    // Runs `change` on the source's voice under the lock, when it has one.
    template <class Change>
    void WithVoice(const AudioSource& source, Change change);

    uint32_t _device;
    int _frequency;
    int _deviceChannels;
    uint16_t _deviceFormat;
    Mixer _mixer;
    std::unordered_map<const AudioSource*, size_t> _slots;  // the game thread's; a key is never read through
};
