#include "core/Preferences.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

Preferences& Preferences::Instance() {
    // One object per engine run, so that each test (and each engine) reads its own store.
    static std::unique_ptr<Preferences> instance;
    static uint64_t engineId = 0;
    const uint64_t current = Engine::HasCurrent() ? Engine::Current().id() : 0;
    if (!instance || engineId != current) {
        instance.reset(new Preferences());
        engineId = current;
    }
    return *instance;
}

void Preferences::Load() {
    _sound = Prefs::GetInt("_sound", 0);
    _Level = Prefs::GetInt("_Level", 0);
    _LevelUnlock = Prefs::GetInt("_LevelUnlock", 0);
    _LevelBridge = Prefs::GetInt("_LevelBridge", 0);
    _LevelUnlockBridge = Prefs::GetInt("_LevelUnlockBridge", 0);
    _score = Prefs::GetInt("_score", 0);
}

void Preferences::Save() {
    Prefs::SetInt("_sound", _sound);
    Prefs::SetInt("_Level", _Level);
    Prefs::SetInt("_LevelUnlock", _LevelUnlock);
    Prefs::SetInt("_LevelBridge", _LevelBridge);
    Prefs::SetInt("_LevelUnlockBridge", _LevelUnlockBridge);
    Prefs::SetInt("_score", _score);
}

void Preferences::SetSound(int v) {
    _sound = v;
    Save();
}
void Preferences::SetLevel(int v) {
    _Level = v;
    Save();
}
void Preferences::SetLevelBridge(int v) {
    _LevelBridge = v;
    Save();
}
void Preferences::SetUnlockLevel(int v) {
    _LevelUnlock = v;
    Save();
}
void Preferences::SetUnlockLevelBridge(int v) {
    _LevelUnlockBridge = v;
    Save();
}
void Preferences::SetScore(int v) {
    _score = v;
    Save();
}

void Preferences::Reset() {
    Prefs::DeleteAll();
    Prefs::Save();
    Load();
}
