#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/Gl.h"
#include "platform/render/Letterbox.h"

class UiPainter;

// A copy of the window's letterboxed picture as it stood at one point of a frame, kept with the
// digest of what it was drawn from (DrawSignature), so later frames drawing the same put the
// copy back instead of drawing it again: the scene and panels under a modal dialog's dim. The
// copy is read back into a texture and put back as one opaque picture through the UI's own
// textured program, so no copy between the window's pixel format and another one is asked of
// the driver (a software GL builds and keeps a program of its own for each such copy). Needs
// the GL context it was made in.
class StillPicture {
public:
    StillPicture() = default;
    ~StillPicture();
    StillPicture(const StillPicture&) = delete;
    StillPicture& operator=(const StillPicture&) = delete;

    // Whether the kept picture is one of a drawable of this size drawn from `signature`.
    [[nodiscard]] bool Holds(glm::ivec2 drawableSize, uint64_t signature) const;
    // Copies the letterboxed rect of the drawable (the bound default framebuffer) into the
    // picture.
    void Keep(const Letterbox& box, glm::ivec2 drawableSize, uint64_t signature);
    // Draws the kept picture back over the letterboxed rect, every pixel as it was kept.
    void Put(UiPainter& painter) const;
    // Forgets the picture (and frees it): what it showed is gone.
    void Drop();

private:
    GLuint _texture = 0;
    glm::ivec2 _pixels{0};    // the texture's size: the letterbox's
    glm::ivec2 _drawable{0};  // the drawable it was kept from
    Letterbox _box;
    uint64_t _signature = 0;
    bool _held = false;
};
