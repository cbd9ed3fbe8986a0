/*
 * Compiles a program on the first Get and returns the same one afterwards; a failure sets a flag
 * that makes later calls return null at once.
 */
#include "platform/render/LazyProgram.h"

#include "platform/app/Debug.h"

// Only the source pointers are kept, so both strings must outlive the first Get.
LazyProgram::LazyProgram(const char* vertexSource, const char* fragmentSource, std::string what)
    : _vertexSource(vertexSource), _fragmentSource(fragmentSource), _what(std::move(what)) {}

GlProgram* LazyProgram::Get(const std::function<void(const GlProgram&)>& onMade) {
    if (_program || _failed) return _program.get();
    std::string error;
    auto program = std::make_unique<GlProgram>(_vertexSource, _fragmentSource, error);
    if (!program->valid()) {
        _failed = true;
        Debug::LogError("The renderer cannot draw " + _what + ": " + error);
        return nullptr;
    }
    if (onMade) onMade(*program);
    _program = std::move(program);
    return _program.get();
}
