#pragma once

// The OpenGL the renderer draws with: OpenGL 3.3 core through libepoxy on the desktop, WebGL2
// (OpenGL ES 3.0) in the browser. The renderer keeps to what both have; the few calls they
// name differently are given one name here.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
inline void glClearDepth(double depth) {
    glClearDepthf(static_cast<GLfloat>(depth));
}
#else
#include <epoxy/gl.h>
#endif
