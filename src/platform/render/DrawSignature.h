#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// A running 64-bit digest (FNV-1a) of what a part of the frame is drawn from: two frames whose
// part has the same digest draw the same pixels there. Values are taken byte for byte, so a
// float that changed at all changes the digest.
class DrawSignature {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        AddBytes(bytes, sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    [[nodiscard]] uint64_t value() const { return _hash; }

private:
    void AddBytes(const unsigned char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) _hash = (_hash ^ bytes[i]) * 0x100000001b3ull;
    }
    uint64_t _hash = 0xcbf29ce484222325ull;
};
