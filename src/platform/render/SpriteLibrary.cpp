/*
 * Keeps a process-wide table from names to painters and their finished pictures, with one mutex
 * guarding every access.
 */
#include "platform/render/SpriteLibrary.h"

#include <map>
#include <mutex>

namespace {
struct Entry {
    SpriteLibrary::Painter painter;
    std::shared_ptr<Texture> picture;
};
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
}  // namespace

void SpriteLibrary::Register(const std::string& name, Painter painter) {
    std::lock_guard lock(Lock());
    // Dropping the old picture makes the next Get paint anew; holders of the earlier one keep it
    // alive.
    Entries()[name] = {std::move(painter), nullptr};
}

std::shared_ptr<Texture> SpriteLibrary::Get(const std::string& name) {
    std::lock_guard lock(Lock());
    auto it = Entries().find(name);
    if (it == Entries().end()) return nullptr;
    // The painter runs with the lock held, and the mutex is not recursive, so a painter must not
    // call back into SpriteLibrary. A null result is not remembered: the next Get paints again.
    if (!it->second.picture && it->second.painter) it->second.picture = it->second.painter();
    return it->second.picture;
}

bool SpriteLibrary::Has(const std::string& name) {
    std::lock_guard lock(Lock());
    return Entries().count(name) > 0;
}
