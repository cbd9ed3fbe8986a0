#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/Gl.h"

// A copy of the window's picture as it stood at one point of a frame, kept with the digest of
// what it was drawn from (DrawSignature), so later frames drawing the same put the copy back
// instead of drawing it again: the scene and panels under a modal dialog's dim. Needs the GL
// context it was made in.
class StillPicture {
public:
    StillPicture() = default;
    ~StillPicture();
    StillPicture(const StillPicture&) = delete;
    StillPicture& operator=(const StillPicture&) = delete;

    // Whether the kept picture is one of a drawable of this size drawn from `signature`.
    [[nodiscard]] bool Holds(glm::ivec2 drawableSize, uint64_t signature) const;
    // Copies the whole drawable (the bound default framebuffer) into the picture.
    void Keep(glm::ivec2 drawableSize, uint64_t signature);
    // Copies the kept picture back into the drawable.
    void Put() const;
    // Forgets the picture (and frees it): what it showed is gone.
    void Drop();

private:
    GLuint _framebuffer = 0, _colour = 0;
    glm::ivec2 _size{0};
    uint64_t _signature = 0;
    bool _held = false;
};
