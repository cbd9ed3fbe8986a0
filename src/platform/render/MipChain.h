#pragma once

#include <cstdint>
#include <vector>

// The smaller pictures of a texture's mipmap chain, made on the CPU. Each level samples the one
// above bilinearly at the centres of its own texels, with 8-bit weights and the edges clamped:
// the same bytes the software renderer's glGenerateMipmap gives (a test compares the two), at
// a fraction of its cost, since that call builds a blit program and draws once per level
// (60 ms for the first texture of a run, 2 ms for each after).
class MipChain {
public:
    // The level below a width x height RGBA picture: max(1, width / 2) x max(1, height / 2).
    [[nodiscard]] static std::vector<uint8_t> Next(const uint8_t* rgba, int width, int height);
    // How many levels a full chain of that picture has, itself included (down to 1 x 1).
    [[nodiscard]] static int Levels(int width, int height);
};
