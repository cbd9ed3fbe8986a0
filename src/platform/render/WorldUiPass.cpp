/*
 * Draws text meshes, and canvases that are not screen-space, as flat cards in the 3D scene. Draw
 * first paints each such canvas into an offscreen texture through the shared painter and UiPass,
 * then frees the targets that went unused, then draws the canvas cards followed by the text cards
 * with one program. A frame number stamped on each target links painting to freeing, so the
 * painting has to come first. Sign instead adds what the text cards depend on to a digest.
 */
#include "platform/render/WorldUiPass.h"

// Made from shaders/*.glsl at build time.
#include "EmbeddedShaders.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/GlTextCache.h"
#include "platform/render/UiPainter.h"
#include "platform/render/UiPass.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiTree.h"

namespace {
// Where the block's origin sits, as fractions of its size from the top-left corner.
glm::vec2 AnchorFraction(TextAnchor anchor) {
    // Anchors are numbered row by row, three to a row. Value 7 gives 7 % 3 = 1 and 7 / 3 = 2, so
    // (0.5, 1), the middle of the bottom edge.
    const int a = static_cast<int>(anchor);
    return {float(a % 3) * 0.5f, float(a / 3) * 0.5f};
}
}  // namespace

// The text cache, painter and UI pass are kept by reference, so they must outlive this object.
WorldUiPass::WorldUiPass(GlContextToken context, GlTextCache& text, UiPainter& painter, UiPass& ui)
    : _context(std::move(context)),
      _text(text),
      _painter(painter),
      _ui(ui),
      _program(Shaders::kWorldCardVert, Shaders::kWorldCardFrag, "cards in the world") {
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    _vbo = UploadUnitQuadCorners();
    glBindVertexArray(0);
}

WorldUiPass::~WorldUiPass() {
    for (auto& [canvas, target] : _targets) Release(target);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

// A target holds plain GL names, so dropping its entry without this call would leak the texture
// and framebuffer.
void WorldUiPass::Release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.texture) glDeleteTextures(1, &target.texture);
    target = {};
}

// A target is reused while its canvas keeps the same pixel size and rebuilt when the size changes.
// A reused one still holds its last picture, which PaintCanvas clears.
WorldUiPass::Target& WorldUiPass::TargetFor(const Canvas& canvas, glm::ivec2 size) {
    Target& t = _targets[&canvas];
    t.lastUsed = _frame;
    if (t.framebuffer && t.size == size) return t;
    Release(t);
    t.size = size;
    // Release wiped the whole record, the stamp included. Without setting it again,
    // ReleaseUnusedTargets could delete the texture before its card is drawn.
    t.lastUsed = _frame;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has a single level, and GL's default minifying filter expects mipmaps, so it
    // would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

// Needs the program and the render state that BeginCards sets up. The vertex array stays bound for
// the next card; Draw unbinds it at the end.
void WorldUiPass::DrawCard(GlProgram& program, GLuint texture, const glm::mat4& model, const glm::vec4& color,
                           bool premultiplied) {
    program.Set(_uModel, model);
    program.Set(_uColor, color);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A premultiplied picture's colours already carry their alpha, so multiplying again would
    // darken soft edges: half-covered white is stored as 0.5 and would add only 0.25. In both
    // modes the alpha factors leave the framebuffer's alpha unchanged.
    if (premultiplied)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// False means the digest cannot stand for the picture, because a canvas in the world is present
// and its contents are not added. Nothing has gone into the digest by then.
bool WorldUiPass::Sign(Engine& engine, DrawSignature& into) {
    const SceneManager& scenes = engine.scenes();
    for (const Canvas* c : UiTree::CanvasesBottomToTop(scenes))
        if (!c->isScreenSpace()) return false;
    // The skip test matches the one in DrawTexts, so a mesh that draws nothing does not alter the
    // digest. A new property that changes a card must be added here too.
    for (const TextMesh* t : scenes.FindObjectsOfType<TextMesh>()) {
        if (!t->enabled() || t->text.empty() || t->color.a <= 0.f) continue;
        into.Add(std::string_view(t->text));
        into.Add(t->color);
        into.Add(t->characterSize);
        into.Add(t->fontSize);
        into.Add(t->bold);
        into.Add(t->anchor);
        into.Add(t->alignment);
        into.Add(t->transform().localToWorldMatrix());
    }
    return true;
}

// Returns how many cards were drawn. The frame number goes up first because TargetFor stamps
// targets with it while the canvases are painted.
int WorldUiPass::Draw(Engine& engine, const glm::mat4& viewProj, const glm::ivec4& viewport) {
    ++_frame;
    const std::vector<TextMesh*> texts = engine.scenes().FindObjectsOfType<TextMesh>();
    // The canvases' pictures first: painting them switches framebuffers, which the cards must
    // not be interrupted by.
    const std::vector<Card> canvasCards = PaintCanvases(engine, viewport);
    // This comes before the early returns, so the last canvas's target is freed even when no card
    // is left to draw.
    ReleaseUnusedTargets();
    if (texts.empty() && canvasCards.empty()) return 0;
    GlProgram* program = BeginCards(viewProj);
    if (!program) return 0;
    for (const Card& card : canvasCards) DrawCard(*program, card.texture, card.model, glm::vec4(1.f), true);
    const int cards = int(canvasCards.size()) + DrawTexts(*program, texts);
    glBindVertexArray(0);
    return cards;
}

std::vector<WorldUiPass::Card> WorldUiPass::PaintCanvases(Engine& engine, const glm::ivec4& viewport) {
    std::vector<Card> cards;
    // The caller may be drawing into a framebuffer other than 0, so its binding is read here and
    // put back after the painting, along with the viewport.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    for (Canvas* canvas : UiTree::CanvasesBottomToTop(engine.scenes()))
        if (!canvas->isScreenSpace())
            if (const std::optional<Card> card = PaintCanvas(engine, *canvas)) cards.push_back(*card);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    return cards;
}

std::optional<WorldUiPass::Card> WorldUiPass::PaintCanvas(Engine& engine, Canvas& canvas) {
    const UiRect layout = canvas.RootFrame().layout;
    // A canvas without area gets no card. Its target is not stamped either, so an existing one is
    // freed this frame.
    if (layout.width <= 0.f || layout.height <= 0.f) return std::nullopt;
    // One factor serves both sides, which keeps the proportions, and it drops when the longer side
    // would pass the pixel limit. The lower bound of 1 keeps a very thin canvas from asking for a
    // texture with no width or height.
    const float k =
        std::min(kCanvasPixelsPerUnit, float(kMaxCanvasPixels) / std::max(layout.width, layout.height));
    const glm::ivec2 px(std::max(1, int(std::lround(layout.width * k))),
                        std::max(1, int(std::lround(layout.height * k))));
    Target& target = TargetFor(canvas, px);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, px.x, px.y);
    // glClear obeys the scissor test, so a leftover scissor would keep old pixels. Clearing to
    // transparent lets the scene show wherever the canvas draws nothing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
    _painter.BeginTarget({layout.width, layout.height}, px);
    _ui.DrawCanvas(canvas, _painter, engine.time().realtimeSinceStartup);
    // The painter sends its queued boxes at End, so this must run while the target's framebuffer
    // is still bound.
    _painter.End();

    // The picture spans the rect around the pivot, y up in the world where the layout's y runs
    // down.
    glm::vec2 pivot(0.5f);
    if (const auto* rt = canvas.GetComponent<RectTransform>()) pivot = rt->pivot;
    glm::mat4 model = canvas.transform().localToWorldMatrix();
    // The pivot's y counts from the top here. With a pivot of (0.5, 0), a 200 by 100 layout moves
    // by -100, -100 and hangs below the canvas's origin. The move comes before the scale in the
    // chain, so it is in layout units.
    model = glm::translate(model, {-pivot.x * layout.width, -(1.f - pivot.y) * layout.height, 0.f});
    model = glm::scale(model, {layout.width, layout.height, 1.f});
    return Card{target.texture, model};
}

void WorldUiPass::ReleaseUnusedTargets() {
    // Pictures of canvases that are gone or hidden are let go.
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->second.lastUsed == _frame) {
            ++it;
            continue;
        }
        Release(it->second);
        // Erasing invalidates the current iterator, so the loop goes on from the one returned.
        it = _targets.erase(it);
    }
}

GlProgram* WorldUiPass::BeginCards(const glm::mat4& viewProj) {
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Cards are hidden by nearer solid things but write no depth, so the see-through parts of one
    // card cannot block another drawn later. With culling off they show from behind as well.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    GlProgram* program = Program();
    if (!program) return nullptr;
    // The cards all draw with it; making text pictures in between changes no program.
    program->Use();
    program->Set(_uViewProj, viewProj);
    program->Set(_uTex, 0);
    return program;
}

int WorldUiPass::DrawTexts(GlProgram& program, const std::vector<TextMesh*>& texts) {
    int cards = 0;
    for (const TextMesh* t : texts) {
        if (!t->enabled() || t->text.empty() || t->color.a <= 0.f) continue;
        const auto align = t->alignment == TextMesh::Alignment::Left    ? GlTextCache::Align::Left
                           : t->alignment == TextMesh::Alignment::Right ? GlTextCache::Align::Right
                                                                        : GlTextCache::Align::Center;
        // The pixel size only sets how sharp the letters are; the size in the world comes from
        // characterSize.
        const int px = std::clamp(t->fontSize, 4, 256);
        const GlTextCache::Image* image = _text.Get(t->text, px, t->bold, 0, align);
        // A height of 0 would divide by zero in the width below.
        if (!image || image->height <= 0) continue;
        // Each line is characterSize tall; the picture keeps its proportions.
        const float height = t->characterSize * float(image->lines);
        // With characterSize 0.5 and two lines the height is 1, and a 300 by 100 picture makes the
        // width 3.
        const float width = height * float(image->width) / float(image->height);
        const glm::vec2 a = AnchorFraction(t->anchor);
        glm::mat4 model = t->transform().localToWorldMatrix();
        // An upper-left anchor moves the card by 0, -height, so the block hangs to the right of
        // and below the object's origin.
        model = glm::translate(model, {-a.x * width, -(1.f - a.y) * height, 0.f});
        model = glm::scale(model, {width, height, 1.f});
        DrawCard(program, image->texture->id(), model, t->color, false);
        ++cards;
    }
    return cards;
}

GlProgram* WorldUiPass::Program() {
    // BeginCards and DrawCard use these locations, so they are valid only once this has returned a
    // program.
    return _program.Get([this](const GlProgram& p) {
        _uModel = p.Uniform("uModel");
        _uViewProj = p.Uniform("uViewProj");
        _uColor = p.Uniform("uColor");
        _uTex = p.Uniform("uTex");
    });
}
