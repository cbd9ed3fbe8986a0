#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GlResources.h"
#include "platform/render/LazyProgram.h"

class SceneManager;

// Draws the live particles of every particle system in the loaded scenes as camera-facing
// billboards (sparkle stars or soft dots), all in one instanced draw: depth-tested against the
// world, not writing depth, blended over it. Needs the GL context it was made in.
class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // Returns the number of particles drawn.
    int Draw(const SceneManager& scenes, const glm::mat4& view, const glm::mat4& viewProj);
    // Whether any enabled system has a particle in flight (it moves every frame).
    [[nodiscard]] static bool AnyInFlight(const SceneManager& scenes);
    // Makes the program now rather than at the first particle drawn; false when it cannot be made.
    bool Prepare() { return Program() != nullptr; }

private:
    struct Instance {
        glm::vec3 position;
        float size;
        glm::vec4 color;
        float spin;
        float shape;
    };
    GlProgram* Program();

    LazyProgram _program;
    GLuint _vao = 0, _corners = 0, _instances = 0;
    size_t _capacity = 0;
    std::vector<Instance> _batch;
    GLint _uViewProj = -1, _uRight = -1, _uUp = -1;
};
