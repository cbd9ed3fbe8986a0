/*
 * Draws the scene's meshes with one lit shader, opaque ones first and see-through ones over them.
 * Collect gathers the enabled renderers into sorted lists, which Sign, DrawOpaque and
 * DrawTransparent then read, so it has to run before them whenever the scene or camera changes.
 * The lists refer to the renderers rather than copying them: mesh and material are read again at
 * draw time, while the model matrix and the order stay as collected. Textures and buffers reach
 * the GPU from DrawMesh, on demand.
 */
#include "platform/render/MeshPass.h"

// Made from shaders/*.glsl at build time.
#include "EmbeddedShaders.h"

#include <algorithm>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

MeshPass::MeshPass(GlContextToken context, std::string& error) : _context(std::move(context)) {
    _program = std::make_unique<GlProgram>(Shaders::kLitVert, Shaders::kLitFrag, error);
    _white = Texture::Solid(glm::vec4(1.f));
    // An invalid program has no uniforms to look up; the caller learns of the failure through
    // `error`.
    if (!_program->valid()) return;
    _u.viewProj = _program->Uniform("uViewProj");
    _u.lightDir = _program->Uniform("uLightDir");
    _u.lightColor = _program->Uniform("uLightColor");
    _u.ambient = _program->Uniform("uAmbient");
    _u.cameraPos = _program->Uniform("uCameraPos");
    _u.tex = _program->Uniform("uTex");
    _u.model = _program->Uniform("uModel");
    _u.normal = _program->Uniform("uNormalMatrix");
    _u.uv = _program->Uniform("uUvTransform");
    _u.color = _program->Uniform("uColor");
    _u.emission = _program->Uniform("uEmission");
    _u.specular = _program->Uniform("uSpecular");
    _u.unlit = _program->Uniform("uUnlit");
}

MeshPass::~MeshPass() = default;

void MeshPass::Collect(const SceneManager& scenes, const glm::vec3& cameraPos) {
    _opaque.clear();
    _transparent.clear();
    _casters.clear();
    for (const MeshRenderer* r : scenes.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) continue;
        const glm::mat4 model = r->transform().localToWorldMatrix();
        // Taken before the mesh and material checks, so a renderer with nothing to draw can still
        // cast a blob shadow. The casters are not sorted, hence the distance of 0.
        if (r->castBlobShadow) _casters.push_back({r, model, 0.f});
        if (!r->mesh || !r->material || r->mesh->indices.empty()) continue;
        // Measured to the object's origin (the matrix's translation column), not to its nearest
        // surface.
        const float distance = glm::length(glm::vec3(model[3]) - cameraPos);
        (r->material->transparent ? _transparent : _opaque).push_back({r, model, distance});
    }
    std::stable_sort(_opaque.begin(), _opaque.end(), [](const Draw& a, const Draw& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        // Near to far, so the depth test can reject hidden pixels of later meshes before they are
        // written.
        return a.distance < b.distance;
    });
    // Needs the list already sorted, since batches are numbered in order of first appearance.
    BatchByPicture();
    std::stable_sort(_transparent.begin(), _transparent.end(), [](const Draw& a, const Draw& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        // Far to near, because each blended surface mixes with what is already behind it.
        return a.distance > b.distance;
    });
}

// Feeds in what the lists would draw, in draw order. The camera and light are not part of it.
void MeshPass::Sign(DrawSignature& into) const {
    for (const std::vector<Draw>* list : {&_opaque, &_transparent}) {
        // With the count ahead of its entries, a mesh moving between the two lists alters the
        // signature even if its other values stay the same.
        into.Add(list->size());
        for (const Draw& d : *list) {
            const Mesh& mesh = *d.renderer->mesh;
            const Material& m = *d.renderer->material;
            into.Add(d.model);
            into.Add(&mesh);
            into.Add(mesh.version());
            into.Add(m.color);
            into.Add(m.mainTexture.get());
            // Real versions start at 1, so 0 can only mean no texture.
            into.Add(m.mainTexture ? m.mainTexture->version() : 0);
            into.Add(m.mainTextureScale);
            into.Add(m.mainTextureOffset);
            into.Add(m.emission);
            into.Add(m.specular);
            into.Add(m.unlit);
            into.Add(m.doubleSided);
        }
    }
    into.Add(_casters.size());
    for (const Draw& d : _casters) {
        into.Add(d.model);
        into.Add(d.renderer->blobShadowRadius);
    }
}

// Groups opaque meshes sharing a sorting order and texture, to save texture switches. With one
// sorting order, textures A, B, A get batches 0, 1, 0 and are drawn A, A, B; the stable sort keeps
// each batch near to far.
void MeshPass::BatchByPicture() {
    // Each batch takes the place of its nearest mesh, so the sorting orders keep their order
    // and the near meshes still mostly come first.
    std::vector<std::pair<int, const Texture*>> batches;
    for (Draw& d : _opaque) {
        const std::pair<int, const Texture*> key{d.renderer->sortingOrder,
                                                 d.renderer->material->mainTexture.get()};
        const auto found = std::find(batches.begin(), batches.end(), key);
        // For a new key this is the current size, the index it is about to get; it is computed
        // before push_back, which may invalidate `found`.
        d.batch = int(found - batches.begin());
        if (found == batches.end()) batches.push_back(key);
    }
    std::stable_sort(_opaque.begin(), _opaque.end(),
                     [](const Draw& a, const Draw& b) { return a.batch < b.batch; });
}

void MeshPass::Use(const View& view) {
    // Must come before the Set calls, which write to the program in use.
    _program->Use();
    _program->Set(_u.viewProj, view.viewProj);
    _program->Set(_u.lightDir, view.lightDir);
    _program->Set(_u.lightColor, view.lightColor);
    _program->Set(_u.ambient, view.ambient);
    _program->Set(_u.cameraPos, view.cameraPos);
    _program->Set(_u.tex, 0);
    // DrawMesh binds its texture to the active unit, which has to be the unit 0 that uTex samples.
    glActiveTexture(GL_TEXTURE0);
}

int MeshPass::DrawOpaque(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    Use(view);
    // DrawTransparent leaves blending on and depth writes off, so both are put back for each
    // opaque pass.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Draw& d : _opaque) DrawMesh(d);
    glDisable(GL_CULL_FACE);
    return int(_opaque.size());
}

int MeshPass::DrawTransparent(const View& view) {
    if (_transparent.empty()) return 0;
    Use(view);
    glEnable(GL_BLEND);
    // Colour is mixed by source alpha (0.25 gives a quarter new, three quarters old), while the
    // target's own alpha is kept.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Depth is still tested but not written, so one see-through surface does not hide another.
    glDepthMask(GL_FALSE);
    for (const Draw& d : _transparent) DrawMesh(d);
    return int(_transparent.size());
}

void MeshPass::DrawMesh(const Draw& d) {
    const Material& m = *d.renderer->material;
    _program->Set(_u.model, d.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // scales a normal's x by 0.5.
    _program->Set(_u.normal, glm::transpose(glm::inverse(glm::mat3(d.model))));
    _program->Set(_u.uv, glm::vec4(m.mainTextureScale, m.mainTextureOffset));
    _program->Set(_u.color, m.color);
    _program->Set(_u.emission, m.emission);
    _program->Set(_u.specular, m.specular);
    _program->Set(_u.unlit, m.unlit ? 1 : 0);
    // Plain white stands in for a missing texture, leaving the material's colour unchanged.
    glBindTexture(GL_TEXTURE_2D, GpuTextureOf(_context, m.mainTexture ? *m.mainTexture : *_white).id());
    // Culling is set for every mesh, as single and double sided ones mix in a list.
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces wind clockwise in the world; a mirroring scale turns them around.
        glFrontFace(glm::determinant(glm::mat3(d.model)) >= 0.f ? GL_CW : GL_CCW);
    }
    GpuMeshOf(_context, *d.renderer->mesh).Draw();
}
