#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A captured frame: RGBA8 pixels, row 0 at the top, written as PNG. The same frame always gives
// the same bytes, so screenshots can be compared file to file.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // False with a reason when the file cannot be written.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;
};
