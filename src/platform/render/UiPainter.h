#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawSignature.h"
#include "platform/render/GlResources.h"
#include "platform/render/GlTextCache.h"
#include "platform/render/Letterbox.h"

class Texture;

// Draws flat shapes, pictures and text in the 540x960 reference layout (origin top-left,
// y down), scaled through the letterbox to the window: the UI pass and the ad overlay are made
// of these. Boxes may have rounded corners, a vertical gradient, a border and a soft edge (for
// drop shadows). Text is rasterised at the window's scale so it stays sharp.
// Order: Begin (or BeginTarget), the Draw calls in back-to-front order, End. Draws are queued
// in batches that share a picture (or none) and a clip, whatever their corners, borders and
// edges, and sent at End as one draw call each: a box joins an earlier batch when no box queued
// since overlaps it, so a row of icons that each carry a mark is two draws, not one per
// picture. There are two programs, plain and textured; the pixels are the same as those of one
// program that works out every edge, drawing every box on its own in the order given.
class UiPainter {
public:
    struct Box {
        glm::vec4 rect{0.f};  // x, y, width, height
        glm::vec4 color{1.f};
        glm::vec4 bottomColor{-1.f};  // below 0: same as color
        float radius = 0.f;
        float borderWidth = 0.f;
        glm::vec4 borderColor{0.f, 0.f, 0.f, 1.f};
        float softness = 0.f;              // blur of the edge in reference pixels
        GLuint texture = 0;                // 0: plain colour
        glm::vec4 uv{0.f, 0.f, 1.f, 1.f};  // u0, v0 (bottom), u1, v1 (top)
    };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    struct TextStyle {
        int fontSize = 28;
        glm::vec4 color{1.f};
        bool bold = false;
        HAlign hAlign = HAlign::Center;
        VAlign vAlign = VAlign::Middle;
        bool wrap = true;
        int minFontSize = 0;         // > 0: one line, shrunk down to this size, then cut with "…"; no wrap
        glm::vec4 shadowColor{0.f};  // alpha 0: no shadow
        glm::vec2 shadowOffset{0.f, 2.f};
        // The label's own scale (a pop-in, a card drawn smaller): the text is laid out (wrapped,
        // shrunk, cut) in the rect at its final size, the drawn rect divided by this, and then
        // drawn scaled into the drawn rect, so a label growing in an animation never wraps.
        glm::vec2 scale{1.f, 1.f};
        glm::vec4 outlineColor{0.f};  // alpha 0: no outline
        float outlineWidth = 0.f;     // reference pixels round the letters
    };

    UiPainter(GlContextToken context, GlTextCache& text, std::string& error);
    ~UiPainter();

    // Starts drawing into the letterboxed rect of a drawable of the given size.
    void Begin(const Letterbox& box, glm::ivec2 drawableSize);
    // Starts drawing a layout of layoutSize units (a world-space canvas) into a whole target of
    // pixelSize pixels, e.g. an offscreen picture.
    void BeginTarget(glm::vec2 layoutSize, glm::ivec2 pixelSize);
    // Starts a dry run, as Begin would draw: until End, the draws only go into `into` (every
    // box's values, picture and clip, every text laid out) and nothing reaches GL but the text
    // cache, which keeps the texts' images as though drawn.
    void BeginSignature(const Letterbox& box, glm::ivec2 drawableSize, DrawSignature& into);
    void End();

    void DrawBox(const Box& box);
    void DrawTexture(const Texture& texture, glm::vec4 rect, glm::vec4 tint = glm::vec4(1.f),
                     glm::vec4 uv = {0.f, 0.f, 1.f, 1.f});
    // Text laid out in rect; returns the rect the text takes (for a caret after its end).
    glm::vec4 DrawText(const std::string& text, glm::vec4 rect, const TextStyle& style);
    // Width in reference pixels of one line of text.
    [[nodiscard]] float MeasureText(const std::string& text, int fontSize, bool bold);
    // Width in reference pixels that DrawText gives the first line of text in rect.
    [[nodiscard]] float TextWidth(const std::string& text, glm::vec4 rect, const TextStyle& style);

    // Clips everything drawn until the matching PopClip to rect (intersected with the outer clip).
    void PushClip(glm::vec4 rect);
    void PopClip();

    // Makes the textured program now rather than at the first picture drawn; false when it
    // cannot be made.
    bool PrepareTextured() { return ProgramFor(true) != nullptr; }

    [[nodiscard]] const Letterbox& letterbox() const { return _box; }
    // Draw calls sent since Begin, and the boxes (shapes, pictures, text) they drew.
    [[nodiscard]] int drawCalls() const { return _drawCalls; }
    [[nodiscard]] int boxes() const { return _boxes; }

private:
    // One box as the vertex shader reads it (per instance).
    struct Instance {
        glm::vec4 rect, uv, color, bottomColor, borderColor;
        glm::vec3 shape;  // radius, border width, softness
    };
    // The two programs: a plain colour or a picture.
    struct Program {
        std::unique_ptr<GlProgram> gl;
        GLint pxScale = -1, tex = -1, layout = -1;
        bool failed = false;
    };
    // Window pixels x0, y0, x1, y1 (origin top-left) a draw is held to.
    using PixelRect = glm::ivec4;

    // Boxes to draw in one call, and the x0, y0, x1, y1 they take in the layout.
    struct Batch {
        GLuint texture = 0;  // 0: a plain colour
        PixelRect scissor{0};
        glm::vec4 bounds{0.f};
        std::vector<Instance> boxes;
        // Whether a box of this batch overlaps area (x0, y0, x1, y1).
        [[nodiscard]] bool Covers(const glm::vec4& area) const;
    };
    // How many batches back a box may move: enough for any screen of the game, and a bound on
    // the work for a screen of thousands of boxes.
    static constexpr size_t kLookBack = 32;

    Program* ProgramFor(bool textured);
    void Queue(const Instance& box, GLuint texture, PixelRect scissor);
    // Draws the queued batches in order and empties the queue.
    void Flush();
    void Draw(const Batch& batch);
    [[nodiscard]] PixelRect ClipPixels() const;
    // The one line a style with a minFontSize draws in rect, in window pixels.
    TextMeasure::Line FitLine(const std::string& text, glm::vec4 rect, const TextStyle& style);

    GlContextToken _context;
    GlTextCache& _text;
    std::array<Program, 2> _programs;
    GLuint _vao = 0, _corners = 0, _instances = 0;
    Letterbox _box;
    glm::ivec2 _drawable{540, 960};
    glm::vec2 _layout{Letterbox::kReferenceWidth, Letterbox::kReferenceHeight};
    std::vector<glm::vec4> _clips;
    int _drawCalls = 0, _boxes = 0;
    // The queued batches, in drawing order: the first _batchCount of _batches, which are kept
    // from frame to frame so their storage is reused.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
    std::string _programError;
    DrawSignature* _signature = nullptr;  // a dry run's digest
};
