#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Gl.h"
#include "platform/render/GpuResource.h"
#include "platform/render/UniformCache.h"

class Mesh;
class Texture;

// The GL context a renderer draws in: an id that GPU resources are tagged with, and a token
// that expires with the context so resources outliving it do not call into a dead context.
struct GlContextToken {
    uint64_t id = 0;
    std::shared_ptr<bool> alive;
    [[nodiscard]] static GlContextToken Make();
};

// Fills attribute 0 of the bound vertex array with the two triangles of the unit square (corners
// 0..1), the quad the 2D passes draw; returns the new buffer, which the caller deletes.
GLuint UploadUnitQuadCorners();

// A linked vertex + fragment shader program, which remembers the values it gave its uniforms.
class GlProgram {
public:
    // Throws nothing: on a compile or link error `error` is set and the program is invalid.
    GlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    [[nodiscard]] bool valid() const { return _id != 0; }
    void Use() const { glUseProgram(_id); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

    // Give a uniform of this program, which must be the one in use, a value; a write that would
    // leave it as it is is skipped (see UniformCache).
    void Set(GLint location, int value);
    void Set(GLint location, float value);
    void Set(GLint location, const glm::vec2& value);
    void Set(GLint location, const glm::vec3& value);
    void Set(GLint location, const glm::vec4& value);
    void Set(GLint location, const glm::mat3& value);
    void Set(GLint location, const glm::mat4& value);

private:
    GLuint _id = 0;
    UniformCache _values;
};

// The buffers of an uploaded mesh.
class GlMesh : public GpuResource {
public:
    GlMesh(const GlContextToken& context, const Mesh& mesh);
    ~GlMesh() override;
    void Draw() const;

private:
    std::weak_ptr<bool> _alive;
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    GLsizei _count = 0;
};

// The image of an uploaded texture (rows turned so row 0 of the picture is v = 1).
class GlTexture : public GpuResource {
public:
    GlTexture(const GlContextToken& context, const Texture& texture);
    // A bare image of RGBA8 rows (row 0 at the top), e.g. rendered text.
    GlTexture(const GlContextToken& context, int width, int height, const uint8_t* rgbaTopFirst, bool linear,
              bool repeat, bool mipmaps);
    ~GlTexture() override;
    [[nodiscard]] GLuint id() const { return _id; }

private:
    void Upload(int width, int height, const uint8_t* rgbaTopFirst, bool linear, bool repeat, bool mipmaps);
    std::weak_ptr<bool> _alive;
    GLuint _id = 0;
};

// The GL buffers of a mesh for this context, uploading it when it is new or has changed.
GlMesh& GpuMeshOf(const GlContextToken& context, const Mesh& mesh);
GlTexture& GpuTextureOf(const GlContextToken& context, const Texture& texture);
