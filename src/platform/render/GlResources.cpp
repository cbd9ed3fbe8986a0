/*
 * Builds shader programs and copies meshes and textures into GL objects. GpuMeshOf and
 * GpuTextureOf keep each copy in the gpu slot of its Mesh or Texture and build it again when the
 * context id or the version no longer matches. The copies hold the context's alive flag weakly, so
 * one destroyed after its context's owner has let go makes no GL calls. Shader failures are
 * reported through an error string, and all of this needs the right context to be current.
 */
#include "platform/render/GlResources.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/MipChain.h"
#include "platform/render/Texture.h"

// Ids count up from 1 and are not reused, so a copy left from an earlier context cannot match a
// later one. The counter is atomic, so tokens made on different threads still differ.
GlContextToken GlContextToken::Make() {
    static std::atomic<uint64_t> next{1};
    return {next++, std::make_shared<bool>(true)};
}

namespace {
// The shaders are written once, for OpenGL 3.3 core. WebGL2 reads the same text as GLSL ES 3.00
// once its first line says so and floats and ints have a precision.
std::string ForThisGl(const char* source) {
    std::string text = source;
#ifdef __EMSCRIPTEN__
    static constexpr char kDesktop[] = "#version 330 core\n";
    // Searching backwards from position 0 tests the prefix alone. The array's size includes its
    // closing zero, hence the - 1. Source with any other first line passes through unchanged.
    if (text.rfind(kDesktop, 0) == 0)
        text.replace(0, sizeof kDesktop - 1,
                     "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                     "precision highp sampler2D;\n");
#endif
    return text;
}

// Returns a shader the caller must delete, or 0 with the reason in error. On success error is left
// untouched, so one string can be passed through several programs and still hold an earlier
// failure.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint s = glCreateShader(type);
    const std::string text = ForThisGl(source);
    // This points into text, which must therefore live until glShaderSource has copied it.
    const char* lines = text.c_str();
    glShaderSource(s, 1, &lines, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::GlProgram(const char* vs, const char* fs, std::string& error) {
    const GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    // The fragment shader is not tried after a failed vertex shader, so error keeps the first
    // failure.
    const GLuint f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
    if (!v || !f) {
        if (v) glDeleteShader(v);
        return;
    }
    _id = glCreateProgram();
    glAttachShader(_id, v);
    glAttachShader(_id, f);
    glLinkProgram(_id);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log - 1, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(_id);
        // Zero keeps the destructor from deleting the program a second time.
        _id = 0;
    }
}

// In every overload glUniform writes to the program in use, so Use must come before Set. Otherwise
// the value would reach another program while _values had compared it for this one.
void GlProgram::Set(GLint location, int value) {
    if (_values.Changed(location, &value, sizeof value)) glUniform1i(location, value);
}
void GlProgram::Set(GLint location, float value) {
    if (_values.Changed(location, &value, sizeof value)) glUniform1f(location, value);
}
void GlProgram::Set(GLint location, const glm::vec2& value) {
    if (_values.Changed(location, &value, sizeof value)) glUniform2fv(location, 1, &value.x);
}
void GlProgram::Set(GLint location, const glm::vec3& value) {
    if (_values.Changed(location, &value, sizeof value)) glUniform3fv(location, 1, &value.x);
}
void GlProgram::Set(GLint location, const glm::vec4& value) {
    if (_values.Changed(location, &value, sizeof value)) glUniform4fv(location, 1, &value.x);
}
void GlProgram::Set(GLint location, const glm::mat3& value) {
    // glm stores matrices by column as GL expects, so they are sent untransposed.
    if (_values.Changed(location, &value, sizeof value))
        glUniformMatrix3fv(location, 1, GL_FALSE, &value[0][0]);
}
void GlProgram::Set(GLint location, const glm::mat4& value) {
    if (_values.Changed(location, &value, sizeof value))
        glUniformMatrix4fv(location, 1, GL_FALSE, &value[0][0]);
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

GlMesh::GlMesh(const GlContextToken& context, const Mesh& mesh)
    : GpuResource(context.id, mesh.version()), _alive(context.alive) {
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &_ibo);
    // The index buffer binding is stored in the vertex array, so it must be made while _vao is
    // bound. Draw then needs to bind only _vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    // Locations 0, 1 and 2 carry position, normal and uv; a shader that draws meshes must declare
    // its inputs to match.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Unbound so that a later index buffer binding cannot replace the one stored in this vertex
    // array.
    glBindVertexArray(0);
    _count = GLsizei(mesh.indices.size());
}

GlMesh::~GlMesh() {
    // Only the flag's existence counts, not its value. Without this check the same numbers could
    // delete unrelated objects in a newer context.
    if (_alive.expired()) return;
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

void GlMesh::Draw() const {
    glBindVertexArray(_vao);
    glDrawElements(GL_TRIANGLES, _count, GL_UNSIGNED_INT, nullptr);
}

GlTexture::GlTexture(const GlContextToken& context, const Texture& t)
    : GpuResource(context.id, t.version()), _alive(context.alive) {
    Upload(t.width(), t.height(), t.pixels().data(), t.filter == Texture::Filter::Linear,
           t.wrap == Texture::Wrap::Repeat, t.mipmaps);
}

// For pixels with no Texture behind them: the version is fixed at 0, and rgba must hold width *
// height * 4 bytes, top row first, without padding.
GlTexture::GlTexture(const GlContextToken& context, int width, int height, const uint8_t* rgba, bool linear,
                     bool repeat, bool mipmaps)
    : GpuResource(context.id, 0), _alive(context.alive) {
    Upload(width, height, rgba, linear, repeat, mipmaps);
}

void GlTexture::Upload(int w, int h, const uint8_t* rgba, bool linear, bool repeat, bool mipmaps) {
    // GL's first row is v = 0, the bottom; pictures here start at the top.
    std::vector<uint8_t> flipped(size_t(w) * h * 4);
    // With h = 3, source row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[size_t(h - 1 - y) * w * 4], rgba + size_t(y) * w * 4, size_t(w) * 4);
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    if (mipmaps) {
        // The smaller levels are made here rather than by glGenerateMipmap (see MipChain).
        std::vector<uint8_t> level = std::move(flipped);
        int lw = w, lh = h;
        const int levels = MipChain::Levels(w, h);
        for (int l = 1; l < levels; ++l) {
            // Next reads the level at its current size, so lw and lh are halved only afterwards.
            // An 8x2 picture gives 4x1, 2x1 and 1x1; the chain must reach 1x1 or GL treats the
            // texture as incomplete.
            level = MipChain::Next(level.data(), lw, lh);
            lw = std::max(1, lw / 2);
            lh = std::max(1, lh / 2);
            glTexImage2D(GL_TEXTURE_2D, l, GL_RGBA8, lw, lh, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
        // Bilinear within the nearest level: trilinear costs the software renderer a lot more
        // for a difference no one sees at phone sizes.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
    } else {
        // This must be set even without mipmaps: GL's default filter expects them, and a texture
        // with one level would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    }
}

GlTexture::~GlTexture() {
    if (_alive.expired()) return;
    glDeleteTextures(1, &_id);
}

// There is one slot per mesh, so drawing it in two contexts by turns would upload it each time.
// The returned reference lasts until the slot is replaced.
GlMesh& GpuMeshOf(const GlContextToken& context, const Mesh& mesh) {
    if (!mesh.gpu || mesh.gpu->owner != context.id || mesh.gpu->version != mesh.version())
        mesh.gpu = std::make_unique<GlMesh>(context, mesh);
    return static_cast<GlMesh&>(*mesh.gpu);
}

GlTexture& GpuTextureOf(const GlContextToken& context, const Texture& texture) {
    if (!texture.gpu || texture.gpu->owner != context.id || texture.gpu->version != texture.version()) {
        texture.gpu = std::make_unique<GlTexture>(context, texture);
        // The driver has its copy now; art that can be painted again needs none of its own.
        texture.ReleasePixels();
    }
    return static_cast<GlTexture&>(*texture.gpu);
}

// Two triangles covering 0..1 on both axes, drawn as six vertices. Attribute 0 is recorded in
// whichever vertex array is bound, so the caller binds its own first; it also owns the returned
// buffer, which stays bound.
GLuint UploadUnitQuadCorners() {
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return buffer;
}
