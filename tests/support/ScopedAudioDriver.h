#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Picks SDL's audio driver while it lives, as SDL_AUDIODRIVER does on a player's machine, and
// puts the previous setting back afterwards.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        Set(name);
    }
    ~ScopedAudioDriver() {
        if (_old)
            setenv("SDL_AUDIODRIVER", _old->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

    void Set(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

private:
    std::optional<std::string> _old;
};
