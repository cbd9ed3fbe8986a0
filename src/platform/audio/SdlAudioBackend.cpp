#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/app/Debug.h"
#include "platform/audio/AudioSource.h"

namespace {

constexpr int kInitialChannels = 16;
constexpr int kChunkSamples = 1024;  // about 23 ms of latency at 44.1 kHz
bool gOpen = false;

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((v >> shift) & 0xff));
}
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

// A clip as an in-memory WAVE file: SDL_mixer's loader then converts it to whatever rate and
// channel count the device was opened with.
std::vector<uint8_t> WaveImage(const AudioClip& clip) {
    const std::vector<int16_t>& samples = clip.Samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, AudioClip::kSampleRate);
    PutU32(out, AudioClip::kSampleRate * 2);  // bytes per second
    PutU16(out, 2);                           // bytes per frame
    PutU16(out, 16);                          // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::TryCreate(std::string* error) {
    std::string why;
    if (gOpen) {
        why = "the sound device is already open";
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kChunkSamples, nullptr,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        // SDL's audio stays initialised: shutting it down waits for the ALSA device watcher's
        // next wake-up, up to a tenth of a second on every start of a machine without sound.
        why = Mix_GetError();
    } else {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        gOpen = true;
        std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(frequency, channels, format));
        backend->_channelCount = Mix_AllocateChannels(kInitialChannels);
        for (int ch = backend->_channelCount - 1; ch >= 0; --ch) backend->_freeChannels.push_back(ch);
        Mix_SetPostMix(&SdlAudioBackend::PostMix, backend.get());
        return backend;
    }
    if (error) *error = why.empty() ? "unknown SDL audio error" : why;
    return nullptr;
}

SdlAudioBackend::SdlAudioBackend(int frequency, int deviceChannels, uint16_t deviceFormat)
    : _frequency(frequency),
      _deviceChannels(deviceChannels),
      _deviceFormat(deviceFormat),
      _limiter(frequency) {}

void SdlAudioBackend::PostMix(void* self, uint8_t* stream, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    const int channels = backend._deviceChannels;
    // The mix is always 16-bit (SDL converts for a device that wants another format).
    if (channels <= 0 || bytes <= 0 || backend._deviceFormat != AUDIO_S16SYS) return;
    // The sum brought back up to the sources' own level in float, limited, and put back.
    auto* samples = reinterpret_cast<int16_t*>(stream);
    const size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
    const size_t block = kChunkSamples - kChunkSamples % static_cast<size_t>(channels);
    std::array<float, kChunkSamples> level{};
    for (size_t start = 0; start < count; start += block) {
        const size_t n = std::min(block, count - start);
        for (size_t i = 0; i < n; ++i) level[i] = samples[start + i] * (kHeadroom / 32768.f);
        backend._limiter.Process(level.data(), n / static_cast<size_t>(channels), channels);
        for (size_t i = 0; i < n; ++i)
            samples[start + i] =
                static_cast<int16_t>(std::clamp(std::lround(level[i] * 32768.f), -32768L, 32767L));
    }
}

SdlAudioBackend::~SdlAudioBackend() {
    // Nothing may still be mixing a chunk once it is freed, nor limiting for this backend.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : _chunks)
        if (cached.chunk) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

bool SdlAudioBackend::PlaysClipsAsTheyAre() const {
    return _frequency == AudioClip::kSampleRate && _deviceChannels == 1 && _deviceFormat == AUDIO_S16SYS;
}

int SdlAudioBackend::MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME / kHeadroom));
}

int SdlAudioBackend::ChannelOf(const AudioSource& source) const {
    const auto it = _channels.find(&source);
    return it == _channels.end() ? -1 : it->second;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto it = _chunks.find(clip.get()); it != _chunks.end()) return it->second.chunk;
    Mix_Chunk* chunk = nullptr;
    if (PlaysClipsAsTheyAre()) {
        // The mixer reads the clip's own samples (it never writes them); the cache entry keeps
        // the clip alive for as long as the chunk.
        const std::vector<int16_t>& samples = clip->Samples();
        chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(reinterpret_cast<const Uint8*>(samples.data())),
                                  static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    } else {
        const std::vector<uint8_t> image = WaveImage(*clip);
        if (SDL_RWops* rw = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())))
            chunk = Mix_LoadWAV_RW(rw, 1);
    }
    // A clip that cannot be converted stays silent; it is remembered so the warning comes once.
    if (!chunk) Debug::LogWarning("Sound " + clip->name + " cannot be played: " + Mix_GetError());
    _chunks.emplace(clip.get(), CachedChunk{clip, chunk});
    return chunk;
}

int SdlAudioBackend::AcquireChannel(AudioSource& source) {
    if (const int ch = ChannelOf(source); ch >= 0) return ch;
    if (_freeChannels.empty()) {
        const int grown = Mix_AllocateChannels(std::max(kInitialChannels, _channelCount * 2));
        for (int ch = grown - 1; ch >= _channelCount; --ch) _freeChannels.push_back(ch);
        _channelCount = std::max(_channelCount, grown);
        if (_freeChannels.empty()) return -1;
    }
    const int ch = _freeChannels.back();
    _freeChannels.pop_back();
    _channels.emplace(&source, ch);
    return ch;
}

void SdlAudioBackend::Play(AudioSource& source) {
    if (!source.clip || source.clip->frames() == 0) {
        Stop(source);
        return;
    }
    Mix_Chunk* chunk = ChunkFor(source.clip);
    if (!chunk) return;
    const int ch = AcquireChannel(source);
    if (ch < 0) return;
    Mix_Volume(ch, MixVolume(source.volume()));
    // Playing on a paused channel unpauses it, so the listener pause is put back afterwards.
    if (Mix_PlayChannel(ch, chunk, source.loop ? -1 : 0) < 0) return;
    if (listenerPaused()) Mix_Pause(ch);
}

void SdlAudioBackend::Pause(AudioSource& source) {
    if (const int ch = ChannelOf(source); ch >= 0) Mix_Pause(ch);
}

void SdlAudioBackend::Resume(AudioSource& source) {
    if (const int ch = ChannelOf(source); ch >= 0 && !listenerPaused()) Mix_Resume(ch);
}

void SdlAudioBackend::Stop(AudioSource& source) {
    if (const int ch = ChannelOf(source); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioBackend::SetVolume(AudioSource& source) {
    if (const int ch = ChannelOf(source); ch >= 0) Mix_Volume(ch, MixVolume(source.volume()));
}

void SdlAudioBackend::Release(AudioSource& source) {
    const auto it = _channels.find(&source);
    if (it == _channels.end()) return;
    Mix_HaltChannel(it->second);
    _freeChannels.push_back(it->second);
    _channels.erase(it);
}

void SdlAudioBackend::ListenerPauseChanged() {
    if (listenerPaused()) {
        Mix_Pause(-1);
        return;
    }
    // Sources the game paused itself stay paused.
    for (const auto& [source, ch] : _channels)
        if (source->isPlaying()) Mix_Resume(ch);
}
