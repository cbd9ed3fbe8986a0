#pragma once

#include <array>
#include <cstdint>
#include <utility>

// Mirrors six integer keys of the level selection's bookkeeping. Created and loaded on the first
// read of Instance(); every property set saves all six keys (without flushing to disk).
class Preferences {
public:
    [[nodiscard]] static Preferences& Instance();

    [[nodiscard]] int Sound() const { return _sound; }
    void SetSound(int v);
    [[nodiscard]] int Level() const { return _Level; }
    void SetLevel(int v);
    [[nodiscard]] int LevelBridge() const { return _LevelBridge; }
    void SetLevelBridge(int v);
    [[nodiscard]] int UnlockLevel() const { return _LevelUnlock; }
    void SetUnlockLevel(int v);
    [[nodiscard]] int UnlockLevelBridge() const { return _LevelUnlockBridge; }
    void SetUnlockLevelBridge(int v);
    [[nodiscard]] int Score() const { return _score; }
    void SetScore(int v);

    // Deletes every key of the store (not only these six), flushes, and reloads (all 0).
    void Reset();

private:
    Preferences() { Load(); }
    void Load();
    void Save();
    void Set(int& field, int v);

    // Each key with the field that mirrors it.
    static const std::array<std::pair<const char*, int Preferences::*>, 6> kFields;

    int _sound = 0;
    int _Level = 0;
    int _LevelUnlock = 0;
    int _LevelBridge = 0;
    int _LevelUnlockBridge = 0;
    int _score = 0;
};
