#include "platform/render/GlRenderer.h"

// Made from shaders/*.glsl at build time.
#include "EmbeddedShaders.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawSignature.h"
#include "platform/render/Light.h"

GlRenderer::GlRenderer(std::string fontDirectory) : _context(GlContextToken::Make()) {
    // The world's and the UI's own programs are made now, so a driver that cannot run them is
    // found at start; shadows, particles and cards in the world make theirs when first drawn.
    _meshes = std::make_unique<MeshPass>(_context, _error);
    _shadows = std::make_unique<ShadowPass>(_context);
    if (_error.empty())
        _background = std::make_unique<GlProgram>(Shaders::kBackgroundVert, Shaders::kBackgroundFrag, _error);
    _text = std::make_unique<GlTextCache>(_context, std::move(fontDirectory));
    if (_error.empty()) _painter = std::make_unique<UiPainter>(_context, *_text, _error);
    _particles = std::make_unique<ParticlePass>();
    if (_error.empty()) _worldUi = std::make_unique<WorldUiPass>(_context, *_text, *_painter, _ui);
    glGenVertexArrays(1, &_emptyVao);
}

GlRenderer::~GlRenderer() {
    _worldUi.reset();
    _particles.reset();
    _painter.reset();
    _text.reset();
    _shadows.reset();
    _meshes.reset();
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
    _background->Set(_background->Uniform("uBottom"), bottom);
    _background->Set(_background->Uniform("uTop"), top);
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

    _ui.Prepare(engine);
    Camera* camera = Camera::main();
    // A full-screen panel hides the 3D picture: it is not drawn. With no camera (a menu before
    // its camera is switched on) the UI lies over a quiet backdrop.
    const Backdrop backdrop = _ui.coversScreen() ? Backdrop::None
                              : camera           ? Backdrop::Scene
                                                 : Backdrop::Quiet;
    if (backdrop == Backdrop::Scene) PrepareScene(engine, *camera);

    // The frame's layers: the backdrop (0), each UI object (1..n-2), the ads (n-1).
    if (stillPictures)
        Sign(engine, backdrop);
    else
        _marks.clear();
    const size_t n = _marks.size();
    const size_t ads = n - 1;
    const bool held = n > 0 && _stillAt < n && _still.Holds(_drawable, _marks[_stillAt]);
    // The layers that stood still since the last frame: a picture of them is kept when it saves
    // more than the one held (a picture that changes every frame would cost a copy a frame).
    size_t stable = 0;
    while (stable < n && stable < _lastMarks.size() && _marks[stable] == _lastMarks[stable]) ++stable;
    const size_t keepAt = stable > 0 && (!held || stable - 1 > _stillAt) ? stable - 1 : kNoLayer;
    if (!held && keepAt == kNoLayer) _still.Drop();
    const auto keep = [&](size_t layer) {
        if (layer != keepAt) return;
        _still.Keep(_box, _drawable, _marks[layer]);
        _stillAt = layer;
    };

    size_t from = 0;  // the first layer drawn
    if (held) {
        _still.Put(*_painter);
        from = _stillAt + 1;
        _stats.still = from == n;
        _stats.stillLayers = int(from);
    }
    if (from == 0) {
        DrawBackdrop(engine, backdrop);
        keep(0);
    }
    if (n == 0 || from <= ads) {
        // UI object i is layer i + 1.
        const size_t first = from == 0 ? 0 : from - 1;
        size_t end = UiPass::kAll;
        if (keepAt != kNoLayer && keepAt >= std::max<size_t>(from, 1) && keepAt < ads) {
            // Layer keepAt ends with UI object keepAt - 1.
            end = keepAt;
            DrawUi(engine, first, end, false);
            keep(keepAt);
        }
        DrawUi(engine, end == UiPass::kAll ? first : end, UiPass::kAll, true);
        if (n > 0) keep(ads);
    }
    std::swap(_marks, _lastMarks);
    _text->EndFrame();
    PrepareNextProgram();
    LetGoOfTheLastScene(engine);
}

void GlRenderer::LetGoOfTheLastScene(Engine& engine) {
    const int loads = engine.scenes().loadCount();
    if (loads != _sceneLoads) {
        _sceneLoads = loads;
        _framesSinceLoad = 0;
        return;
    }
    // A few frames into a scene, what the last one held (its objects, meshes, pictures, texts)
    // is gone: the memory it leaves scattered through the heap goes back to the system rather
    // than staying in the process's peak until later allocations fill it.
    // Once more when the fonts and texts only the last scene used have been closed.
    ++_framesSinceLoad;
    if (_framesSinceLoad != kFramesToLetGo && _framesSinceLoad != kFramesToLetGoOfTexts) return;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void GlRenderer::PrepareNextProgram() {
    if (_programsReady) return;
    if (_framesBeforePreparing > 0) {
        --_framesBeforePreparing;
        return;
    }
    // One a frame, in the order a session is likely to first draw them.
    bool (*const kSteps[])(GlRenderer&) = {
        [](GlRenderer& r) { return r._painter->PrepareTextured(); },
        [](GlRenderer& r) { return r._shadows->Prepare(); },
        [](GlRenderer& r) { return r._particles->Prepare(); },
        [](GlRenderer& r) { return r._worldUi->Prepare(); },
    };
    if (_programsPrepared < std::size(kSteps)) {
        kSteps[_programsPrepared++](*this);
        return;
    }
    // Every program is linked: the shader compiler's own tables (the GLSL built-ins, several MB
    // in a software GL) are not needed again. A program made later builds them anew.
#ifndef __EMSCRIPTEN__
    if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility"))
        glReleaseShaderCompiler();
#endif

    _programsReady = true;
}

void GlRenderer::DrawUi(Engine& engine, size_t first, size_t end, bool withAds) {
    _painter->Begin(_box, _drawable);
    _ui.Draw(engine, *_painter, first, end);
    if (withAds) _ads.Draw(engine, *_painter);
    _painter->End();
    _stats.drawCalls += _painter->drawCalls();
    _stats.uiBoxes += _painter->boxes();
}

void GlRenderer::Sign(Engine& engine, Backdrop backdrop) {
    _marks.clear();
    DrawSignature frame;
    frame.Add(_drawable);
    frame.Add(_box);
    frame.Add(backdrop);
    if (backdrop == Backdrop::Scene) {
        if (ParticlePass::AnyInFlight(engine.scenes())) return;
        if (!WorldUiPass::Sign(engine, frame)) return;
        frame.Add(_view);
        frame.Add(_sky);
        frame.Add(_ground);
        _meshes->Sign(frame);
    }
    _marks.push_back(frame.value());
    _painter->BeginSignature(_box, _drawable, frame);
    _ui.Draw(engine, *_painter, 0, UiPass::kAll, [&] { _marks.push_back(frame.value()); });
    _ads.Draw(engine, *_painter);
    _painter->End();
    _marks.push_back(frame.value());
}

void GlRenderer::DrawBackdrop(Engine& engine, Backdrop backdrop) {
    if (backdrop == Backdrop::Scene) DrawScene(engine);
    if (backdrop == Backdrop::Quiet) DrawBackground({0.08f, 0.1f, 0.16f, 1.f}, {0.14f, 0.19f, 0.3f, 1.f});
}

void GlRenderer::PrepareScene(Engine& engine, const Camera& camera) {
    const glm::mat4 view = camera.viewMatrix();
    MeshPass::View& v = _view;
    v.viewProj = camera.projectionMatrix(Camera::kReferenceAspect) * view;
    v.cameraPos = camera.transform().position();
    // With no light, a soft one from above.
    v.lightDir = glm::normalize(glm::vec3(0.3f, -1.f, 0.4f));
    v.lightColor = glm::vec3(1.f);
    v.ambient = glm::vec3(0.45f, 0.47f, 0.55f);
    _ground = 0.f;
    if (Light* light = Light::main()) {
        v.lightDir = glm::normalize(light->direction());
        v.lightColor = light->color * light->intensity;
        v.ambient = light->ambientColor;
        _ground = light->groundHeight;
    }
    _viewMatrix = view;
    _sky[0] = camera.backgroundColor;
    _sky[1] = camera.backgroundTopColor;
    _meshes->Collect(engine.scenes(), v.cameraPos);
}

void GlRenderer::DrawScene(Engine& engine) {
    const MeshPass::View& v = _view;
    _stats.meshes = _meshes->DrawOpaque(v);
    DrawBackground(_sky[0], _sky[1]);
    // Blob shadows lie on the ground over the opaque world and under everything transparent.
    _stats.shadows = _shadows->Draw(_meshes->shadowCasters(), v.viewProj, _ground);
    _stats.meshes += _meshes->DrawTransparent(v);
    const glm::ivec4 viewport(int(_box.x), _drawable.y - int(_box.y) - int(_box.height), int(_box.width),
                              int(_box.height));
    _stats.worldCards = _worldUi->Draw(engine, v.viewProj, viewport);
    _stats.particles = _particles->Draw(engine.scenes(), _viewMatrix, v.viewProj);
    _stats.drawCalls += _stats.meshes + _stats.shadows + _stats.worldCards + (_stats.particles > 0 ? 1 : 0);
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
