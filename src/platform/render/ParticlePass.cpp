/*
 * Flattens the particles of all enabled systems into one CPU batch, copies that batch into an
 * instance buffer and draws it with a single instanced call. The constructor records the attribute
 * layout in the vertex array, so Draw only has to refill the buffer and bind the array again.
 * Program() supplies both the shader and the uniform locations, so it has to succeed before Draw
 * sets a uniform.
 */
#include "platform/render/ParticlePass.h"

// Made from shaders/*.glsl at build time.
#include "EmbeddedShaders.h"

#include <algorithm>
#include <cstddef>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/SceneManager.h"

ParticlePass::ParticlePass() : _program(Shaders::kParticleVert, Shaders::kParticleFrag, "particles") {
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    _corners = UploadUnitQuadCorners();
    glGenBuffers(1, &_instances);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const GLsizei stride = sizeof(Instance);
    // Attribute 1 reads four floats from position and so takes size as its fourth; attribute 3
    // likewise reads spin and shape. These field pairs must stay adjacent in Instance. A divisor
    // of 1 advances the data once per particle instead of once per corner.
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, position)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(2, 1);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, spin)));
    glVertexAttribDivisor(3, 1);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    if (_instances) glDeleteBuffers(1, &_instances);
    if (_corners) glDeleteBuffers(1, &_corners);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

bool ParticlePass::AnyInFlight(const SceneManager& scenes) {
    for (const ParticleSystem* system : scenes.FindObjectsOfType<ParticleSystem>())
        if (system->enabled() && !system->particles().empty()) return true;
    return false;
}

int ParticlePass::Draw(const SceneManager& scenes, const glm::mat4& view, const glm::mat4& viewProj) {
    _batch.clear();
    for (const ParticleSystem* system : scenes.FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled()) continue;
        int index = 0;
        for (const ParticleSystem::Particle& p : system->particles()) {
            // A lifetime of zero or less counts as fully aged, which avoids the division and makes
            // the particle invisible.
            const float life = p.lifetime > 0.f ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
            // Full strength for most of the life, then a quick fade and shrink.
            const float fade = 1.f - std::clamp((life - 0.6f) / 0.4f, 0.f, 1.f);
            Instance instance;
            instance.position = p.position;
            // At life 0.8 fade is 0.5, giving 0.775 of startSize and half the alpha.
            instance.size = system->startSize * (0.55f + 0.45f * fade);
            instance.color = system->startColor;
            instance.color.a *= fade;
            // Each particle turns its own way as it flies.
            instance.spin = float(index % 7) * 0.9f + p.age * (index % 2 ? 3.f : -3.f);
            instance.shape = system->shape == ParticleSystem::Shape::Star ? 0.f : 1.f;
            if (instance.color.a > 0.f) _batch.push_back(instance);
            // Skipped particles count too, so a neighbour fading out does not change the spin of
            // those after it.
            ++index;
        }
    }
    if (_batch.empty()) return 0;
    GlProgram* program = Program();
    if (!program) return 0;

    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const size_t bytes = _batch.size() * sizeof(Instance);
    // The storage only grows, starting with room for at least 256 particles; smaller batches reuse
    // it.
    if (bytes > _capacity) {
        _capacity = std::max(bytes, size_t(256) * sizeof(Instance));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), _batch.data());

    // The camera's right and up in the world: billboards face the viewer whatever the angle.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    // glm indexes the column first, so these are rows of the view matrix.
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    program->Use();
    program->Set(_uViewProj, viewProj);
    program->Set(_uRight, right);
    program->Set(_uUp, up);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The alpha factors keep the target's own alpha unchanged.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(_batch.size()));
    glBindVertexArray(0);
    return int(_batch.size());
}

GlProgram* ParticlePass::Program() {
    return _program.Get([this](const GlProgram& p) {
        _uViewProj = p.Uniform("uViewProj");
        _uRight = p.Uniform("uRight");
        _uUp = p.Uniform("uUp");
    });
}
