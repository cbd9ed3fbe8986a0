#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawSignature.h"
#include "platform/render/GlResources.h"
#include "platform/render/LazyProgram.h"

class Canvas;
class Engine;
class GlTextCache;
class TextMesh;
class UiPainter;
class UiPass;

// Draws what the UI puts into the 3D world: 3D text (TextMesh) and world-space canvases. A
// canvas is painted with the UI looks into a picture of its own, then shown as a card in its
// object's XY plane (readable from -z, y up) spanning its RectTransform's size around its pivot,
// in world units after the object's scale. Both are depth-tested, do not write depth and blend
// over what is behind. Needs the GL context it was made in.
class WorldUiPass {
public:
    WorldUiPass(GlContextToken context, GlTextCache& text, UiPainter& painter, UiPass& ui);
    ~WorldUiPass();
    WorldUiPass(const WorldUiPass&) = delete;
    WorldUiPass& operator=(const WorldUiPass&) = delete;

    // Draws into the bound framebuffer whose viewport is `viewport` (x, y, w, h in GL pixels).
    // Returns the number of cards drawn.
    int Draw(Engine& engine, const glm::mat4& viewProj, const glm::ivec4& viewport);
    // Adds what Draw would draw to `into`; false when that cannot be told without drawing it (a
    // world-space canvas, painted anew each frame).
    static bool Sign(Engine& engine, DrawSignature& into);
    // Makes the program now rather than at the first card drawn; false when it cannot be made.
    bool Prepare() { return Program() != nullptr; }

    // Pixels per layout unit of a canvas's picture (capped so a huge canvas stays affordable).
    static constexpr float kCanvasPixelsPerUnit = 1.f;
    static constexpr int kMaxCanvasPixels = 1024;

private:
    struct Target {
        GLuint framebuffer = 0, texture = 0;
        glm::ivec2 size{0};
        int64_t lastUsed = 0;
    };
    // A canvas's picture and where it lies in the world.
    struct Card {
        GLuint texture;
        glm::mat4 model;
    };
    GlProgram* Program();
    // The world-space canvases' pictures, each painted into its own target; the bound
    // framebuffer and `viewport` are put back after.
    std::vector<Card> PaintCanvases(Engine& engine, const glm::ivec4& viewport);
    std::optional<Card> PaintCanvas(Engine& engine, Canvas& canvas);
    void ReleaseUnusedTargets();
    // The cards' GL state and program; nullptr when the program cannot be made.
    GlProgram* BeginCards(const glm::mat4& viewProj);
    // Returns the number drawn.
    int DrawTexts(GlProgram& program, const std::vector<TextMesh*>& texts);
    void DrawCard(GlProgram& program, GLuint texture, const glm::mat4& model, const glm::vec4& color,
                  bool premultiplied);
    Target& TargetFor(const Canvas& canvas, glm::ivec2 size);
    void Release(Target& target);

    GlContextToken _context;
    GlTextCache& _text;
    UiPainter& _painter;
    UiPass& _ui;
    LazyProgram _program;
    GLuint _vao = 0, _vbo = 0;
    GLint _uModel = -1, _uViewProj = -1, _uColor = -1, _uTex = -1;
    std::map<const Canvas*, Target> _targets;
    int64_t _frame = 0;
};
