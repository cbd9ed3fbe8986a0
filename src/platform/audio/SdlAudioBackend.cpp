#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/audio/AudioSource.h"

namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms of latency at 44.1 kHz
bool gOpen = false;

// Holds the device's lock for a scope: the callback does not run meanwhile.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::TryCreate(std::string* error) {
    std::string why;
    if (gOpen) {
        why = "the sound device is already open";
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        SDL_AudioSpec want{};
        want.freq = AudioClip::kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = kBufferFrames;
        want.callback = &SdlAudioBackend::Fill;
        // The backend's address is only known once it is made: the callback waits, paused, until
        // the device is started below.
        std::unique_ptr<SdlAudioBackend> backend(
            new SdlAudioBackend(0, want.freq, want.channels, want.format));
        want.userdata = backend.get();
        SDL_AudioSpec have{};
        // No change allowed: SDL converts the stream to the hardware's format itself.
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device == 0) {
            // SDL's audio stays initialised: shutting it down waits for the ALSA device watcher's
            // next wake-up, up to a tenth of a second on every start of a machine without sound.
            why = SDL_GetError();
        } else {
            gOpen = true;
            backend->_device = device;
            backend->_frequency = have.freq;
            backend->_deviceChannels = have.channels;
            backend->_deviceFormat = have.format;
            SDL_PauseAudioDevice(device, 0);
            return backend;
        }
    }
    if (error) *error = why.empty() ? "unknown SDL audio error" : why;
    return nullptr;
}

SdlAudioBackend::SdlAudioBackend(uint32_t device, int frequency, int deviceChannels, uint16_t deviceFormat)
    : _device(device),
      _frequency(frequency),
      _deviceChannels(deviceChannels),
      _deviceFormat(deviceFormat),
      _mixer(AudioClip::kSampleRate) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (_device == 0) return;  // never opened
    // Closing waits for a callback under way; none runs afterwards.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

void SdlAudioBackend::Fill(void* self, uint8_t* stream, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    backend._mixer.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

template <class Change>
void SdlAudioBackend::WithVoice(const AudioSource& source, Change change) {
    const auto it = _slots.find(&source);
    if (it == _slots.end()) return;
    const DeviceLock lock(_device);
    change(_mixer.voice(it->second));
}

std::optional<SdlAudioBackend::VoiceState> SdlAudioBackend::VoiceOf(const AudioSource& source) const {
    const auto it = _slots.find(&source);
    if (it == _slots.end()) return std::nullopt;
    const DeviceLock lock(_device);
    const Mixer::Voice& v = _mixer.voice(it->second);
    return VoiceState{v.playing, v.paused, v.playing && !v.paused && !_mixer.held(), v.volume, v.position};
}

size_t SdlAudioBackend::playingVoices() const {
    const DeviceLock lock(_device);
    return _mixer.playingCount();
}

size_t SdlAudioBackend::voiceCount() const {
    return _slots.size();
}

void SdlAudioBackend::Play(AudioSource& source) {
    // The clip's samples are made here, on the game thread, before the lock; the clip the voice
    // played before is let go after it.
    Mixer::Voice voice = Mixer::Start(source.clip, source.loop, source.volume());
    if (const auto it = _slots.find(&source); it != _slots.end()) {
        const DeviceLock lock(_device);
        std::swap(_mixer.voice(it->second), voice);
        return;
    }
    const DeviceLock lock(_device);
    _slots.emplace(&source, _mixer.Add(std::move(voice)));
}

void SdlAudioBackend::Pause(AudioSource& source) {
    WithVoice(source, [](Mixer::Voice& v) { v.paused = true; });
}

void SdlAudioBackend::Resume(AudioSource& source) {
    WithVoice(source, [](Mixer::Voice& v) { v.paused = false; });
}

void SdlAudioBackend::Stop(AudioSource& source) {
    WithVoice(source, [](Mixer::Voice& v) {
        v.playing = false;
        v.paused = false;
        v.position = 0;
    });
}

void SdlAudioBackend::SetVolume(AudioSource& source) {
    const float volume = source.volume();
    WithVoice(source, [volume](Mixer::Voice& v) { v.volume = std::clamp(volume, 0.f, 1.f); });
}

void SdlAudioBackend::Release(AudioSource& source) {
    const auto it = _slots.find(&source);
    if (it == _slots.end()) return;
    std::shared_ptr<const AudioClip> clip;
    {
        const DeviceLock lock(_device);
        clip = _mixer.Remove(it->second);
    }
    _slots.erase(it);
}

void SdlAudioBackend::ListenerPauseChanged() {
    // Voices the game paused itself keep their own pause under the listener's, so they stay
    // paused when it lifts.
    const DeviceLock lock(_device);
    _mixer.SetHeld(listenerPaused());
}
