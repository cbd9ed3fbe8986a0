/*
 * Flattens each caster's model matrix into a ground quad, taking only its position and horizontal
 * scale and dropping its rotation. Draw sets the shared state and uniforms once, then issues one
 * draw per caster with its own matrix and strength.
 */
#include "platform/render/ShadowPass.h"

// Made from shaders/*.glsl at build time.
#include "EmbeddedShaders.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

ShadowPass::ShadowPass(GlContextToken context)
    // The lit pass's vertex stage places the ground quad; only the colour differs.
    : _context(std::move(context)), _program(Shaders::kLitVert, Shaders::kShadowFrag, "shadows") {
    _quad = Mesh::Plane({1.f, 1.f});
}

ShadowPass::~ShadowPass() = default;

int ShadowPass::Draw(const std::vector<MeshPass::Draw>& casters, const glm::mat4& viewProj, float ground) {
    if (casters.empty()) return 0;
    GlProgram* program = Program();
    if (!program) return 0;
    program->Use();
    program->Set(_uViewProj, viewProj);
    program->Set(_uUv, glm::vec4(1.f, 1.f, 0.f, 0.f));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the quad's depth towards the viewer, so it does not flicker against the ground it
    // nearly touches.
    glPolygonOffset(-1.f, -4.f);
    int drawn = 0;
    for (const MeshPass::Draw& d : casters) {
        const glm::vec3 pos(d.model[3]);
        const float height = pos.y - ground;
        // The small tolerance keeps the shadow of an object resting slightly into the ground.
        if (height < -0.05f) continue;
        const float lift = std::clamp(height / 4.f, 0.f, 1.f);
        // The longer horizontal axis sets the size, so uneven scaling still gives a round shadow.
        const float scale = std::max(glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[2])));
        // With radius 0.5, scale 1 and height 2, lift is 0.5, so size is 0.775 and strength
        // 0.3575. From height 4 up both stay at their minimum.
        const float size = 2.f * d.renderer->blobShadowRadius * scale * (1.f - 0.45f * lift);
        const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.f), {pos.x, ground + 0.005f, pos.z}),
                                       glm::vec3(size, 1.f, size));
        program->Set(_uModel, m);
        program->Set(_uStrength, 0.55f * (1.f - 0.7f * lift));
        GpuMeshOf(_context, *_quad).Draw();
        ++drawn;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return drawn;
}

GlProgram* ShadowPass::Program() {
    return _program.Get([this](const GlProgram& p) {
        _uViewProj = p.Uniform("uViewProj");
        _uModel = p.Uniform("uModel");
        _uStrength = p.Uniform("uStrength");
        _uUv = p.Uniform("uUvTransform");
    });
}
