#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The values one program's uniforms were last given, so a draw writes only what it changes.
// The software renderer takes every write to a uniform the pixel stage reads as a new pixel
// state and copies that whole state (about 36 KB) into the frame's binned data, even when the
// value is the one already there; a frame of 80 meshes that each set their colour paid 3 MB.
class UniformCache {
public:
    // Whether `location` holds other bytes than these (or was never set); remembers them.
    // Location -1 (a uniform the shader compiler dropped) never needs a write.
    bool Changed(int location, const void* value, std::size_t size);

private:
    static constexpr std::size_t kMaxBytes = 16 * sizeof(float);  // a mat4
    struct Slot {
        int location = -1;
        std::size_t size = 0;
        std::array<std::uint8_t, kMaxBytes> bytes{};
    };
    std::vector<Slot> _slots;  // a program has a dozen uniforms at most: a scan beats a map
};
