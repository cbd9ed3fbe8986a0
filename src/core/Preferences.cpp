#include "core/Preferences.h"

#include <memory>

#include "core/SavedKeys.h"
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
    _sound = Prefs::GetInt(SavedKeys::kPrefsSound, 0);
    _Level = Prefs::GetInt(SavedKeys::kPrefsLevel, 0);
    _LevelUnlock = Prefs::GetInt(SavedKeys::kPrefsLevelUnlock, 0);
    _LevelBridge = Prefs::GetInt(SavedKeys::kPrefsLevelBridge, 0);
    _LevelUnlockBridge = Prefs::GetInt(SavedKeys::kPrefsLevelUnlockBridge, 0);
    _score = Prefs::GetInt(SavedKeys::kPrefsScore, 0);
}

void Preferences::Save() {
    Prefs::SetInt(SavedKeys::kPrefsSound, _sound);
    Prefs::SetInt(SavedKeys::kPrefsLevel, _Level);
    Prefs::SetInt(SavedKeys::kPrefsLevelUnlock, _LevelUnlock);
    Prefs::SetInt(SavedKeys::kPrefsLevelBridge, _LevelBridge);
    Prefs::SetInt(SavedKeys::kPrefsLevelUnlockBridge, _LevelUnlockBridge);
    Prefs::SetInt(SavedKeys::kPrefsScore, _score);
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
