#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/AdOverlayPass.h"
#include "platform/render/GlResources.h"
#include "platform/render/GlTextCache.h"
#include "platform/render/Letterbox.h"
#include "platform/render/MeshPass.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/Screenshot.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/StillPicture.h"
#include "platform/render/UiPainter.h"
#include "platform/render/UiPass.h"
#include "platform/render/WorldUiPass.h"

class Camera;

// Draws the engine's frame with OpenGL 3.3 into the current context, letterboxed into the
// drawable, pass by pass: through the active camera the opaque meshes (MeshPass), the camera's
// background where nothing was drawn, blob shadows (ShadowPass), the transparent meshes, 3D
// text and world-space canvases (WorldUiPass), billboard particles (ParticlePass); then the UI
// canvases (UiPass), then whatever the ad network shows (AdOverlayPass). Each frame first works
// out a digest of what each of its layers (the 3D picture, each UI object, the ads) is drawn
// from, over all layers up to it (DrawSignature). The layers that stood still since the last
// frame are kept as a picture (StillPicture) and put back instead of drawn while their digest
// holds: a frame that changed nothing draws nothing, and one whose dialog pulses over a dimmed
// menu draws the dialog only. Needs a current GL 3.3 core context for its whole life; check
// ok() after making it.
class GlRenderer : public FrameRenderer {
public:
    explicit GlRenderer(std::string fontDirectory = HOOPSHOT_FONT_DIR);
    ~GlRenderer() override;

    // Off: every frame is drawn whole, nothing put back (the render benchmarks time a full draw).
    bool stillPictures = true;

    [[nodiscard]] bool ok() const { return _error.empty(); }
    [[nodiscard]] const std::string& error() const { return _error; }

    // The size of the window's drawable this frame (the letterbox is fitted into it).
    void SetDrawableSize(glm::ivec2 size);
    [[nodiscard]] const Letterbox& letterbox() const { return _box; }

    void Render(Engine& engine) override;
    // The letterboxed picture of the frame just drawn (call before the buffers are swapped).
    [[nodiscard]] Screenshot Capture() const;

    struct Stats {
        int drawCalls = 0;
        int uiBoxes = 0;  // shapes, pictures and text the screen-space UI drew
        int meshes = 0;
        int shadows = 0;
        int particles = 0;
        int worldCards = 0;   // 3D text and world-space canvases
        bool still = false;   // nothing changed: the last frame was put back whole
        int stillLayers = 0;  // the backdrop and UI objects put back from the still picture
    };
    [[nodiscard]] const Stats& stats() const { return _stats; }

private:
    // What is under the UI: the 3D picture through the camera, the quiet backdrop with none, or
    // nothing under a full-screen panel.
    enum class Backdrop { None, Quiet, Scene };
    // Works out this frame's view and collects its meshes.
    void PrepareScene(Engine& engine, const Camera& camera);
    // This frame's digests of what its layers are drawn from (DrawSignature), each over all
    // layers up to it: the backdrop, each UI object, the ads; none when that cannot be told
    // without drawing (particles in flight, a world-space canvas).
    void Sign(Engine& engine, Backdrop backdrop);
    void DrawBackdrop(Engine& engine, Backdrop backdrop);
    void DrawUi(Engine& engine, size_t first, size_t end, bool withAds);
    void DrawScene(Engine& engine);
    void DrawBackground(const glm::vec4& bottom, const glm::vec4& top);
    // The programs a pass makes when it first draws, made one a frame once the launch's first
    // frames are shown, so no later scene's first frame waits for one; then the shader
    // compiler is released.
    void PrepareNextProgram();
    // Hands the heap's free memory back to the system a few frames after a scene is loaded.
    void LetGoOfTheLastScene(Engine& engine);

    std::string _error;
    GlContextToken _context;
    glm::ivec2 _drawable{540, 960};
    Letterbox _box;
    std::unique_ptr<MeshPass> _meshes;
    std::unique_ptr<ShadowPass> _shadows;
    std::unique_ptr<GlProgram> _background;
    std::unique_ptr<GlTextCache> _text;
    std::unique_ptr<UiPainter> _painter;
    UiPass _ui;
    std::unique_ptr<ParticlePass> _particles;
    std::unique_ptr<WorldUiPass> _worldUi;
    AdOverlayPass _ads;
    GLuint _emptyVao = 0;
    MeshPass::View _view;
    glm::mat4 _viewMatrix{1.f};
    glm::vec4 _sky[2]{};  // the camera's background, bottom and top
    float _ground = 0.f;
    std::vector<uint64_t> _marks, _lastMarks;  // this frame's and the last one's digests
    static constexpr size_t kNoLayer = ~size_t(0);
    int _framesBeforePreparing = 30;
    static constexpr int kFramesToLetGo = 10, kFramesToLetGoOfTexts = 6 * 60;
    int _sceneLoads = -1;
    int _framesSinceLoad = 0;
    size_t _programsPrepared = 0;
    bool _programsReady = false;
    StillPicture _still;  // the frame as it stood after layer _stillAt
    size_t _stillAt = kNoLayer;
    Stats _stats;
};
