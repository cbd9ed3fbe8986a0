#include "platform/render/StillPicture.h"

StillPicture::~StillPicture() {
    Drop();
}

bool StillPicture::Holds(glm::ivec2 drawableSize, uint64_t signature) const {
    return _held && _size == drawableSize && _signature == signature;
}

void StillPicture::Keep(glm::ivec2 drawableSize, uint64_t signature) {
    if (!_framebuffer || _size != drawableSize) {
        Drop();
        glGenRenderbuffers(1, &_colour);
        glBindRenderbuffer(GL_RENDERBUFFER, _colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, drawableSize.x, drawableSize.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _size = drawableSize;
    }
    // A copy of the same size, pixel for pixel: the picture put back is the one drawn.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _signature = signature;
    _held = true;
}

void StillPicture::Put() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void StillPicture::Drop() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_colour) glDeleteRenderbuffers(1, &_colour);
    _framebuffer = _colour = 0;
    _size = {0, 0};
    _held = false;
}
