/*
 * Checks that the frame is complete, makes the target folder if needed and hands the pixels to the
 * PNG writer.
 */
#include "platform/render/Screenshot.h"

// The PNG writer is a third-party single header; its own warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

bool Screenshot::WritePng(const std::filesystem::path& file, std::string& error) const {
    // Widening to size_t first keeps the product from overflowing int; a 540 x 960 frame must hold
    // 2,073,600 bytes.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * height * 4) {
        error = "no frame to write";
        return false;
    }
    // Passing an error code stops create_directories from throwing; a folder that could not be
    // made shows up as a failed write below.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}
