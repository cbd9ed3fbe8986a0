/*
 * Finds the slot of a uniform's location by a linear scan and compares its stored bytes with the
 * new ones.
 */
#include "platform/render/UniformCache.h"

#include <algorithm>
#include <cstring>

// The new bytes are stored before returning, so a caller told true must make the write.
bool UniformCache::Changed(int location, const void* value, std::size_t size) {
    if (location < 0) return false;
    // Values too large for a slot count as changed each time and are not stored.
    if (size > kMaxBytes) return true;
    auto slot =
        std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.location == location; });
    if (slot == _slots.end()) {
        slot = _slots.insert(_slots.end(), Slot{location, 0, {}});
    } else if (slot->size == size && std::memcmp(slot->bytes.data(), value, size) == 0) {
        return false;
    }
    slot->size = size;
    std::memcpy(slot->bytes.data(), value, size);
    return true;
}
