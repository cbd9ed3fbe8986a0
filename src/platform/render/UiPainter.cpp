#include "platform/render/UiPainter.h"

// Made from shaders/*.glsl at build time.
#include "EmbeddedShaders.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

UiPainter::UiPainter(GlContextToken context, GlTextCache& text, std::string& error)
    : _context(std::move(context)), _text(text) {
    _program = std::make_unique<GlProgram>(Shaders::kUiVert, Shaders::kUiFrag, error);
    if (!_program->valid()) return;
    _u.rect = _program->Uniform("uRect");
    _u.uv = _program->Uniform("uUv");
    _u.color = _program->Uniform("uColor");
    _u.bottomColor = _program->Uniform("uBottomColor");
    _u.radius = _program->Uniform("uRadius");
    _u.border = _program->Uniform("uBorder");
    _u.borderColor = _program->Uniform("uBorderColor");
    _u.softness = _program->Uniform("uSoftness");
    _u.pxScale = _program->Uniform("uPxScale");
    _u.useTexture = _program->Uniform("uUseTexture");
    _u.tex = _program->Uniform("uTex");
    _u.layout = _program->Uniform("uLayout");
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    _vbo = UploadUnitQuadCorners();
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void UiPainter::BeginTarget(glm::vec2 layoutSize, glm::ivec2 pixelSize) {
    // A box as wide as the reference layout would be at this target's pixels per unit: the
    // layout's own units then map onto the target's pixels.
    const float k = float(pixelSize.x) / std::max(1.f, layoutSize.x);
    Letterbox box;
    box.width = Letterbox::kReferenceWidth * k;
    box.height = Letterbox::kReferenceHeight * k;
    Begin(box, pixelSize);
    _layout = layoutSize;
    glUniform2fv(_u.layout, 1, &_layout.x);
    _clips.push_back({0.f, 0.f, layoutSize.x, layoutSize.y});
    ApplyClip();
}

void UiPainter::Begin(const Letterbox& box, glm::ivec2 drawableSize) {
    _box = box;
    _drawable = drawableSize;
    _layout = {Letterbox::kReferenceWidth, Letterbox::kReferenceHeight};
    _clips.clear();
    _drawCalls = 0;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    glUniform1i(_u.tex, 0);
    glUniform1f(_u.pxScale, box.scale());
    glUniform2fv(_u.layout, 1, &_layout.x);
    glBindVertexArray(_vao);
    ApplyClip();
}

void UiPainter::End() {
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void UiPainter::DrawBox(const Box& b) {
    if (b.rect.z <= 0.f || b.rect.w <= 0.f) return;
    if (b.color.a <= 0.f && (b.bottomColor.r < 0.f || b.bottomColor.a <= 0.f) &&
        (b.borderWidth <= 0.f || b.borderColor.a <= 0.f))
        return;
    glUniform4fv(_u.rect, 1, &b.rect.x);
    glUniform4fv(_u.uv, 1, &b.uv.x);
    glUniform4fv(_u.color, 1, &b.color.x);
    const glm::vec4 bottom = b.bottomColor.r < 0.f ? b.color : b.bottomColor;
    glUniform4fv(_u.bottomColor, 1, &bottom.x);
    glUniform1f(_u.radius, b.radius);
    glUniform1f(_u.border, b.borderWidth);
    glUniform4fv(_u.borderColor, 1, &b.borderColor.x);
    glUniform1f(_u.softness, b.softness);
    glUniform1i(_u.useTexture, b.texture ? 1 : 0);
    if (b.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture);
    }
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++_drawCalls;
}

void UiPainter::DrawTexture(const Texture& texture, glm::vec4 rect, glm::vec4 tint, glm::vec4 uv) {
    Box b;
    b.rect = rect;
    b.color = tint;
    b.uv = uv;
    b.texture = GpuTextureOf(_context, texture).id();
    DrawBox(b);
}

float UiPainter::MeasureText(const std::string& text, int fontSize, bool bold) {
    const float s = _box.scale();
    const int px = std::max(1, int(std::lround(fontSize * s)));
    return _text.MeasureWidth(text, px, bold) / s;
}

float UiPainter::TextWidth(const std::string& text, glm::vec4 rect, const TextStyle& style) {
    if (style.minFontSize <= 0) return MeasureText(text, style.fontSize, style.bold);
    const TextMeasure::Line line = FitLine(text, rect, style);
    return _text.measure().Width(line.text, line.pixelSize, style.bold) / _box.scale();
}

TextMeasure::Line UiPainter::FitLine(const std::string& text, glm::vec4 rect, const TextStyle& style) {
    const float s = _box.scale();
    const auto pixels = [s](float v) { return std::max(1, int(std::lround(v * s))); };
    return _text.measure().FitLine(text, pixels(float(style.fontSize)), pixels(float(style.minFontSize)),
                                   style.bold, int(std::floor(rect.z * s)), int(std::floor(rect.w * s)));
}

glm::vec4 UiPainter::DrawText(const std::string& text, glm::vec4 rect, const TextStyle& style) {
    const float s = _box.scale();
    int px = std::max(1, int(std::lround(style.fontSize * s)));
    const auto align = style.hAlign == HAlign::Left    ? GlTextCache::Align::Left
                       : style.hAlign == HAlign::Right ? GlTextCache::Align::Right
                                                       : GlTextCache::Align::Center;
    int wrap = 0;
    TextMeasure::Line line;
    if (style.minFontSize > 0)
        line = FitLine(text, rect, style), px = line.pixelSize;
    else if (style.wrap && _text.MeasureWidth(text, px, style.bold) > rect.z * s)
        wrap = std::max(1, int(rect.z * s));
    const GlTextCache::Image* image =
        _text.Get(style.minFontSize > 0 ? line.text : text, px, style.bold, wrap, align);
    if (!image) {
        const float x = style.hAlign == HAlign::Left    ? rect.x
                        : style.hAlign == HAlign::Right ? rect.x + rect.z
                                                        : rect.x + rect.z * 0.5f;
        return {x, rect.y + rect.w * 0.5f - style.fontSize * 0.5f, 0.f, float(style.fontSize)};
    }
    const float w = image->width / s, h = image->height / s;
    float x = rect.x, y = rect.y;
    if (style.hAlign == HAlign::Center) x += (rect.z - w) * 0.5f;
    if (style.hAlign == HAlign::Right) x += rect.z - w;
    if (style.vAlign == VAlign::Middle) y += (rect.w - h) * 0.5f;
    if (style.vAlign == VAlign::Bottom) y += rect.w - h;
    // Snap to window pixels: glyphs sampled between pixels look blurred.
    x = (std::round(x * s + _box.x) - _box.x) / s;
    y = (std::round(y * s + _box.y) - _box.y) / s;
    Box b;
    b.texture = image->texture->id();
    if (style.shadowColor.a > 0.f) {
        b.rect = {x + style.shadowOffset.x, y + style.shadowOffset.y, w, h};
        b.color = style.shadowColor;
        DrawBox(b);
    }
    b.rect = {x, y, w, h};
    b.color = style.color;
    DrawBox(b);
    return b.rect;
}

void UiPainter::PushClip(glm::vec4 rect) {
    if (!_clips.empty()) {
        const glm::vec4 o = _clips.back();
        const float x0 = std::max(o.x, rect.x), y0 = std::max(o.y, rect.y);
        const float x1 = std::min(o.x + o.z, rect.x + rect.z), y1 = std::min(o.y + o.w, rect.y + rect.w);
        rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    _clips.push_back(rect);
    ApplyClip();
}

void UiPainter::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void UiPainter::ApplyClip() {
    glEnable(GL_SCISSOR_TEST);
    glm::vec4 r = _clips.empty()
                      ? glm::vec4(0.f, 0.f, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight)
                      : _clips.back();
    // Held to the drawable while still floating point: "no clip" is a huge rect (UiTree), far
    // beyond an int once scaled to a large window.
    const auto pixel = [](float v, int size) {
        if (!(v > 0.f)) return 0;  // and NaN
        return v >= float(size) ? size : int(v);
    };
    const glm::vec2 a = _box.ToDrawable({r.x, r.y});
    const glm::vec2 b = _box.ToDrawable({r.x + r.z, r.y + r.w});
    const int x0 = pixel(std::floor(a.x), _drawable.x), x1 = pixel(std::ceil(b.x), _drawable.x);
    const int y0 = pixel(std::floor(a.y), _drawable.y), y1 = pixel(std::ceil(b.y), _drawable.y);
    glScissor(x0, _drawable.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}
