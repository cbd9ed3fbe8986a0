/*
 * Keeps six integers in memory and copies them to and from Prefs through kFields, which pairs each
 * key with its member. Creating the object loads them, and each setter writes all six back. A
 * value changed directly in Prefs therefore goes unseen here, and the next setter overwrites it.
 */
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
    // Id 0 stands for no current engine. A changed id destroys the old object, so a reference from
    // an earlier call must not be kept across engines.
    if (!instance || engineId != current) {
        instance.reset(new Preferences());
        engineId = current;
    }
    return *instance;
}

// clang-format off
const std::array<std::pair<const char*, int Preferences::*>, 6> Preferences::kFields{{
    {SavedKeys::kPrefsSound, &Preferences::_sound},
    {SavedKeys::kPrefsLevel, &Preferences::_Level},
    {SavedKeys::kPrefsLevelUnlock, &Preferences::_LevelUnlock},
    {SavedKeys::kPrefsLevelBridge, &Preferences::_LevelBridge},
    {SavedKeys::kPrefsLevelUnlockBridge, &Preferences::_LevelUnlockBridge},
    {SavedKeys::kPrefsScore, &Preferences::_score},
}};
// clang-format on

void Preferences::Load() {
    for (const auto& [key, field] : kFields) this->*field = Prefs::GetInt(key, 0);
}

void Preferences::Save() {
    for (const auto& [key, field] : kFields) Prefs::SetInt(key, this->*field);
}

void Preferences::Set(int& field, int v) {
    field = v;
    Save();
}
void Preferences::SetSound(int v) {
    Set(_sound, v);
}
void Preferences::SetLevel(int v) {
    Set(_Level, v);
}
void Preferences::SetLevelBridge(int v) {
    Set(_LevelBridge, v);
}
void Preferences::SetUnlockLevel(int v) {
    Set(_LevelUnlock, v);
}
void Preferences::SetUnlockLevelBridge(int v) {
    Set(_LevelUnlockBridge, v);
}
void Preferences::SetScore(int v) {
    Set(_score, v);
}

void Preferences::Reset() {
    Prefs::DeleteAll();
    Prefs::Save();
    // Without this the members would keep their old values and the next setter would write them
    // back.
    Load();
}
