#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/GlResources.h"

// A shader program compiled the first time something is drawn with it, so a scene that never
// draws what it is for (the menu has no shadows, particles or cards in the world) never pays
// for it: the software renderer holds about 0.3 MB for each program it has linked. A program
// that cannot be made is reported once and not tried again. Needs the GL context it is used in.
class LazyProgram {
public:
    // `what` names what the program draws, for the report.
    LazyProgram(const char* vertexSource, const char* fragmentSource, std::string what);

    // The program, made now if it was not; nullptr when it cannot be made. `onMade` runs once,
    // right after it is made (to look up its uniforms).
    GlProgram* Get(const std::function<void(const GlProgram&)>& onMade);

private:
    const char* _vertexSource;
    const char* _fragmentSource;
    std::string _what;
    std::unique_ptr<GlProgram> _program;
    bool _failed = false;
};
