#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace {
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uSpecular;
uniform int uUnlit;
out vec2 vUv;
out vec3 vLight;
out vec3 vHighlight;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    // Lit per vertex: the meshes are low-poly and the software renderer spends most of a frame
    // shading pixels.
    vLight = vec3(1.0);
    vHighlight = vec3(0.0);
    if (uUnlit == 0) {
        vec3 l = -uLightDir;
        float diffuse = max(dot(n, l), 0.0);
        // Sky light from above, a little less from below: shapes read without real shadows.
        vLight = uAmbient * (0.8 + 0.2 * n.y) + uLightColor * diffuse;
        if (uSpecular > 0.0 && diffuse > 0.0) {
            vec3 h = normalize(l + normalize(uCameraPos - w.xyz));
            vHighlight = uLightColor * uSpecular * pow(max(dot(n, h), 0.0), 24.0);
        }
    }
    gl_Position = uViewProj * w;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vLight;
in vec3 vHighlight;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor;
    fragColor = vec4(base.rgb * vLight + vHighlight + uEmission, base.a);
}
)";

const char* kShadowFragment = R"(#version 330 core
in vec2 vUv;
uniform float uStrength;
out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    float a = uStrength * (1.0 - smoothstep(0.15, 1.0, d));
    fragColor = vec4(0.02, 0.02, 0.05, a);
}
)";

const char* kBackgroundVertex = R"(#version 330 core
out float vT;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vT = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kBackgroundFragment = R"(#version 330 core
in float vT;
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vT, 0.0, 1.0)); }
)";

struct Draw {
    MeshRenderer* renderer;
    glm::mat4 model;
    float distance;
};
}  // namespace

GlRenderer::GlRenderer(std::string fontDirectory) : _context(GlContextToken::Make()) {
    _lit = std::make_unique<GlProgram>(kLitVertex, kLitFragment, _error);
    if (_error.empty()) _shadow = std::make_unique<GlProgram>(kLitVertex, kShadowFragment, _error);
    if (_error.empty())
        _background = std::make_unique<GlProgram>(kBackgroundVertex, kBackgroundFragment, _error);
    _text = std::make_unique<GlTextCache>(_context, std::move(fontDirectory));
    if (_error.empty()) _painter = std::make_unique<UiPainter>(_context, *_text, _error);
    if (_error.empty()) _particles = std::make_unique<ParticlePass>(_error);
    if (_error.empty()) _worldUi = std::make_unique<WorldUiPass>(_context, *_text, *_painter, _ui, _error);
    _shadowQuad = Mesh::Plane({1.f, 1.f});
    _white = Texture::Solid(glm::vec4(1.f));
    glGenVertexArrays(1, &_emptyVao);
}

GlRenderer::~GlRenderer() {
    _worldUi.reset();
    _particles.reset();
    _painter.reset();
    _text.reset();
    if (_emptyVao) glDeleteVertexArrays(1, &_emptyVao);
    // Meshes and textures that outlive this renderer must not touch its context any more.
    *_context.alive = false;
    _context.alive.reset();
}

void GlRenderer::SetDrawableSize(glm::ivec2 size) {
    _drawable = glm::max(size, glm::ivec2(1));
    _box = Letterbox::Fit(_drawable.x, _drawable.y);
}

void GlRenderer::DrawBackground(const glm::vec4& bottom, const glm::vec4& top) {
    // Drawn at the far plane after the opaque world, so it only fills what nothing covers.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    _background->Use();
    glUniform4fv(_background->Uniform("uBottom"), 1, &bottom.x);
    glUniform4fv(_background->Uniform("uTop"), 1, &top.x);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
}

void GlRenderer::Render(Engine& engine) {
    _stats = {};
    if (!ok()) return;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _drawable.x, _drawable.y);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(int(_box.x), _drawable.y - int(_box.y) - int(_box.height), int(_box.width), int(_box.height));

    Camera* camera = Camera::main();
    if (camera) {
        DrawScene(engine, camera);
    } else {
        // No camera (a menu before its camera is switched on): the UI over a quiet backdrop.
        DrawBackground({0.08f, 0.1f, 0.16f, 1.f}, {0.14f, 0.19f, 0.3f, 1.f});
    }

    _painter->Begin(_box, _drawable);
    _ui.Draw(engine, *_painter);
    _ads.Draw(engine, *_painter);
    _painter->End();
    _stats.drawCalls += _painter->drawCalls();
    _text->EndFrame();
}

void GlRenderer::DrawScene(Engine& engine, Camera* camera) {
    const glm::mat4 view = camera->viewMatrix();
    const glm::mat4 viewProj = camera->projectionMatrix(Camera::kReferenceAspect) * view;
    const glm::vec3 cameraPos = camera->transform().position();

    glm::vec3 lightDir = glm::normalize(glm::vec3(0.3f, -1.f, 0.4f));
    glm::vec3 lightColor(1.f), ambient(0.45f, 0.47f, 0.55f);
    float ground = 0.f;
    if (Light* light = Light::main()) {
        lightDir = glm::normalize(light->direction());
        lightColor = light->color * light->intensity;
        ambient = light->ambientColor;
        ground = light->groundHeight;
    }

    std::vector<Draw> opaque, transparent, shadows;
    for (MeshRenderer* r : engine.scenes().FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) continue;
        const glm::mat4 model = r->transform().localToWorldMatrix();
        const glm::vec3 pos(model[3]);
        if (r->castBlobShadow) shadows.push_back({r, model, 0.f});
        if (!r->mesh || !r->material || r->mesh->indices.empty()) continue;
        const float distance = glm::length(pos - cameraPos);
        (r->material->transparent ? transparent : opaque).push_back({r, model, distance});
    }
    // Near to far: hidden surfaces fail the depth test before shading.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance < b.distance;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    _lit->Use();
    glUniformMatrix4fv(_lit->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(_lit->Uniform("uLightDir"), 1, &lightDir.x);
    glUniform3fv(_lit->Uniform("uLightColor"), 1, &lightColor.x);
    glUniform3fv(_lit->Uniform("uAmbient"), 1, &ambient.x);
    glUniform3fv(_lit->Uniform("uCameraPos"), 1, &cameraPos.x);
    glUniform1i(_lit->Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    const GLint uModel = _lit->Uniform("uModel"), uNormal = _lit->Uniform("uNormalMatrix"),
                uUv = _lit->Uniform("uUvTransform"), uColor = _lit->Uniform("uColor"),
                uEmission = _lit->Uniform("uEmission"), uSpecular = _lit->Uniform("uSpecular"),
                uUnlit = _lit->Uniform("uUnlit");

    auto drawMesh = [&](const Draw& d) {
        const Material& m = *d.renderer->material;
        glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(d.model));
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
        glUniformMatrix3fv(uNormal, 1, GL_FALSE, glm::value_ptr(normal));
        const glm::vec4 uv(m.mainTextureScale, m.mainTextureOffset);
        glUniform4fv(uUv, 1, &uv.x);
        glUniform4fv(uColor, 1, &m.color.x);
        glUniform3fv(uEmission, 1, &m.emission.x);
        glUniform1f(uSpecular, m.specular);
        glUniform1i(uUnlit, m.unlit ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, GpuTextureOf(_context, m.mainTexture ? *m.mainTexture : *_white).id());
        if (m.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            // Front faces wind clockwise in the world; a mirroring scale turns them around.
            glFrontFace(glm::determinant(glm::mat3(d.model)) >= 0.f ? GL_CW : GL_CCW);
        }
        GpuMeshOf(_context, *d.renderer->mesh).Draw();
        ++_stats.drawCalls;
        ++_stats.meshes;
    };

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Draw& d : opaque) drawMesh(d);
    glDisable(GL_CULL_FACE);
    DrawBackground(camera->backgroundColor, camera->backgroundTopColor);
    _lit->Use();

    // Blob shadows lie on the ground over the opaque world and under everything transparent.
    if (!shadows.empty()) {
        _shadow->Use();
        glUniformMatrix4fv(_shadow->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        const GLint sModel = _shadow->Uniform("uModel"), sStrength = _shadow->Uniform("uStrength");
        const glm::vec4 fullUv(1.f, 1.f, 0.f, 0.f);
        glUniform4fv(_shadow->Uniform("uUvTransform"), 1, &fullUv.x);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.f, -4.f);
        for (const Draw& d : shadows) {
            const glm::vec3 pos(d.model[3]);
            const float height = pos.y - ground;
            if (height < -0.05f) continue;
            const float lift = std::clamp(height / 4.f, 0.f, 1.f);
            const float scale =
                std::max(glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[2])));
            const float size = 2.f * d.renderer->blobShadowRadius * scale * (1.f - 0.45f * lift);
            const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.f), {pos.x, ground + 0.005f, pos.z}),
                                           glm::vec3(size, 1.f, size));
            glUniformMatrix4fv(sModel, 1, GL_FALSE, glm::value_ptr(m));
            glUniform1f(sStrength, 0.55f * (1.f - 0.7f * lift));
            GpuMeshOf(_context, *_shadowQuad).Draw();
            ++_stats.drawCalls;
            ++_stats.shadows;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        _lit->Use();
    }

    if (!transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        for (const Draw& d : transparent) drawMesh(d);
    }
    const glm::ivec4 viewport(int(_box.x), _drawable.y - int(_box.y) - int(_box.height), int(_box.width),
                              int(_box.height));
    _stats.worldCards = _worldUi->Draw(engine, viewProj, viewport);
    _stats.drawCalls += _stats.worldCards;
    _stats.particles = _particles->Draw(engine.scenes(), view, viewProj);
    if (_stats.particles > 0) ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

Screenshot GlRenderer::Capture() const {
    Screenshot shot;
    shot.width = int(_box.width);
    shot.height = int(_box.height);
    std::vector<uint8_t> rows(size_t(shot.width) * shot.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(int(_box.x), _drawable.y - int(_box.y) - shot.height, shot.width, shot.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; pictures start at the top.
    shot.pixels.resize(rows.size());
    const size_t stride = size_t(shot.width) * 4;
    for (int y = 0; y < shot.height; ++y)
        std::copy_n(&rows[size_t(shot.height - 1 - y) * stride], stride, &shot.pixels[size_t(y) * stride]);
    // The frame is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < shot.pixels.size(); i += 4) shot.pixels[i] = 255;
    return shot;
}
