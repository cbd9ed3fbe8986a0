/*
 * Forwards each call to the preference store of whichever engine is current at that moment. No
 * store is cached between calls, so a change of current engine takes effect on the next call, and
 * each call needs an engine to be current.
 */
#include "platform/prefs/Prefs.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace {
PreferenceStore& store() {
    return Engine::Current().prefs();
}
}  // namespace

int32_t Prefs::GetInt(const std::string& key, int32_t def) {
    return store().GetInt(key, def);
}
float Prefs::GetFloat(const std::string& key, float def) {
    return store().GetFloat(key, def);
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return store().GetString(key, def);
}
void Prefs::SetInt(const std::string& key, int32_t value) {
    store().SetInt(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    store().SetFloat(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    store().SetString(key, value);
}
bool Prefs::HasKey(const std::string& key) {
    return store().HasKey(key);
}
void Prefs::DeleteKey(const std::string& key) {
    store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    store().DeleteAll();
}
void Prefs::Save() {
    // Setters and deletes go to the store without a flush of their own here.
    store().Flush();
}
