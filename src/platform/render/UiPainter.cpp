/*
 * Draws the UI's boxes, pictures and text as instanced quads, batched by texture and clip. Between
 * Begin or BeginTarget and End, DrawText and DrawTexture turn their input into boxes for DrawBox,
 * which drops what cannot show and queues the rest; Flush then issues one draw call per batch.
 * After BeginSignature the same calls add what they would draw to a digest instead, so both passes
 * must go through the same layout and clip code. The letterbox, layout size and clip stack are
 * shared by all of these and are reset at each start.
 */
#include "platform/render/UiPainter.h"

// Made from shaders/*.glsl at build time.
#include "EmbeddedShaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/app/Debug.h"
#include "platform/render/Texture.h"

// When the plain program cannot be built, the reason goes out through error and no vertex array or
// buffer is made, which is why the destructor tests each name.
UiPainter::UiPainter(GlContextToken context, GlTextCache& text, std::string& error)
    : _context(std::move(context)), _text(text) {
    // The other programs are made when first needed; this one shows the shaders build here.
    Program* plain = ProgramFor(false);
    if (!plain) {
        error = _programError;
        return;
    }
    glGenVertexArrays(1, &_vao);
    // The vertex array records the attribute setup below, so Draw only has to bind it. Each
    // pointer also captures the buffer bound to GL_ARRAY_BUFFER at that moment, so _instances must
    // be bound before the loop.
    glBindVertexArray(_vao);
    _corners = UploadUnitQuadCorners();
    glGenBuffers(1, &_instances);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    struct Attribute {
        GLuint location;
        GLint size;
        size_t offset;
    };
    constexpr Attribute kAttributes[] = {
        {1, 4, offsetof(Instance, rect)},        {2, 4, offsetof(Instance, uv)},
        {3, 4, offsetof(Instance, color)},       {4, 4, offsetof(Instance, bottomColor)},
        {5, 4, offsetof(Instance, borderColor)}, {6, 3, offsetof(Instance, shape)},
    };
    for (const Attribute& a : kAttributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(a.offset));
        // A divisor of 1 advances the attribute once per box rather than once per vertex, so all
        // six vertices of a quad read the same Instance.
        glVertexAttribDivisor(a.location, 1);
    }
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    if (_instances) glDeleteBuffers(1, &_instances);
    if (_corners) glDeleteBuffers(1, &_corners);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

// Builds each of the two variants at most once. A failure is remembered, so a broken shader is
// compiled and logged once and not again at every batch.
UiPainter::Program* UiPainter::ProgramFor(bool textured) {
    Program& p = _programs[textured ? 1 : 0];
    if (p.gl) return &p;
    if (p.failed) return nullptr;
    // GLSL wants #version ahead of everything else, and the define must precede the source that
    // tests it, so the text is assembled in this order.
    std::string fragment = "#version 330 core\n";
    if (textured) fragment += "#define TEXTURED\n";
    fragment += Shaders::kUiFrag;
    std::string error;
    auto program = std::make_unique<GlProgram>(Shaders::kUiVert, fragment.c_str(), error);
    if (!program->valid()) {
        p.failed = true;
        _programError = error;
        Debug::LogError("The UI cannot draw some of its boxes: " + error);
        return nullptr;
    }
    p.pxScale = program->Uniform("uPxScale");
    p.tex = program->Uniform("uTex");
    p.layout = program->Uniform("uLayout");
    p.gl = std::move(program);
    return &p;
}

// For example, a layout 200 units wide on a target 400 pixels wide gives k = 2, and the box
// becomes twice the reference size.
void UiPainter::BeginTarget(glm::vec2 layoutSize, glm::ivec2 pixelSize) {
    // A box as wide as the reference layout would be at this target's pixels per unit: the
    // layout's own units then map onto the target's pixels.
    const float k = float(pixelSize.x) / std::max(1.f, layoutSize.x);
    Letterbox box;
    box.width = Letterbox::kReferenceWidth * k;
    box.height = Letterbox::kReferenceHeight * k;
    Begin(box, pixelSize);
    // These two lines must follow Begin, which resets the layout to the reference size and empties
    // the clips. Without the pushed clip, ClipPixels would fall back to the reference rect instead
    // of this target's layout.
    _layout = layoutSize;
    _clips.push_back({0.f, 0.f, layoutSize.x, layoutSize.y});
}

void UiPainter::Begin(const Letterbox& box, glm::ivec2 drawableSize) {
    _box = box;
    _drawable = drawableSize;
    _layout = {Letterbox::kReferenceWidth, Letterbox::kReferenceHeight};
    _clips.clear();
    // Only the count is reset; the Batch entries stay allocated and Queue reuses them.
    _batchCount = 0;
    _drawCalls = 0;
    _boxes = 0;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a target's alpha adds up as coverage: a box of alpha 0.5
    // over a clear target leaves 0.5, where GL_SRC_ALPHA for both would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
}

// Sets up the same letterbox, layout and clips as Begin but touches no GL state. The digest is
// held by address until End, so it must live that long.
void UiPainter::BeginSignature(const Letterbox& box, glm::ivec2 drawableSize, DrawSignature& into) {
    _box = box;
    _drawable = drawableSize;
    _layout = {Letterbox::kReferenceWidth, Letterbox::kReferenceHeight};
    _clips.clear();
    _batchCount = 0;
    _signature = &into;
}

void UiPainter::End() {
    if (_signature) {
        _signature = nullptr;
        return;
    }
    // The queued boxes are drawn while the scissor test is still on, since each batch relies on
    // its own scissor rect.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void UiPainter::DrawBox(const Box& b) {
    if (b.rect.z <= 0.f || b.rect.w <= 0.f) return;
    // A box is skipped only when its fill, its bottom colour and its border are all invisible. A
    // negative red in bottomColor means no separate bottom colour. Skipped boxes stay out of the
    // digest too, so they cannot change it.
    if (b.color.a <= 0.f && (b.bottomColor.r < 0.f || b.bottomColor.a <= 0.f) &&
        (b.borderWidth <= 0.f || b.borderColor.a <= 0.f))
        return;
    // The clip is held as x0, y0, x1, y1 and not as a size, so it is empty when an end does not
    // pass its start.
    const PixelRect clip = ClipPixels();
    if (clip.z <= clip.x || clip.w <= clip.y) return;
    Instance box;
    box.rect = b.rect;
    box.uv = b.uv;
    box.color = b.color;
    box.bottomColor = b.bottomColor.r < 0.f ? b.color : b.bottomColor;
    box.borderColor = b.borderColor;
    box.shape = {b.radius, b.borderWidth, b.softness};
    if (_signature) {
        _signature->Add(box);
        _signature->Add(b.texture);
        _signature->Add(clip);
        return;
    }
    ++_boxes;
    Queue(box, b.texture, clip);
}

namespace {
// Rects as x0, y0, x1, y1.
bool Intersect(const glm::vec4& a, const glm::vec4& b) {
    // The comparisons are strict, so rects that only share an edge do not intersect: 0..10 and
    // 10..20 fail on 10 < 10.
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}
glm::vec4 Corners(const glm::vec4& rect) {
    return {rect.x, rect.y, rect.x + rect.z, rect.y + rect.w};
}
}  // namespace

bool UiPainter::Batch::Covers(const glm::vec4& area) const {
    // The bounds enclose all the batch's boxes and may span gaps between them, so they can only
    // rule an overlap out; a hit is settled box by box.
    if (!Intersect(bounds, area)) return false;
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const Instance& b) { return Intersect(Corners(b.rect), area); });
}

void UiPainter::Queue(const Instance& box, GLuint texture, PixelRect scissor) {
    // Boxes that share no pixel look the same drawn in either order, so a box may join an
    // earlier batch with its picture and clip when nothing queued since covers it. The area
    // looked at reaches a window pixel beyond the box, where its edge may still be drawn.
    const float pixel = 1.f / std::max(_box.scale(), 1e-3f);
    // At a scale of 2 one window pixel is 0.5 layout units, so the area grows by 0.5 on each side.
    const glm::vec4 area = Corners(box.rect) + glm::vec4(-pixel, -pixel, pixel, pixel);
    const size_t oldest = _batchCount > kLookBack ? _batchCount - kLookBack : 0;
    // Walks from the newest batch back through at most kLookBack of them. The test comes before
    // the decrement, so the unsigned index ends at oldest without wrapping.
    for (size_t i = _batchCount; i-- > oldest;) {
        Batch& batch = _batches[i];
        // Matching comes before the overlap test because joining a batch is fine even when its
        // boxes overlap this one: instances draw in order, and this one goes last. With A, B, C
        // queued and A and C alike, C joins A only if B does not cover C.
        if (batch.texture == texture && batch.scissor == scissor) {
            const glm::vec4 c = Corners(box.rect);
            batch.bounds = {std::min(batch.bounds.x, c.x), std::min(batch.bounds.y, c.y),
                            std::max(batch.bounds.z, c.z), std::max(batch.bounds.w, c.w)};
            batch.boxes.push_back(box);
            return;
        }
        if (batch.Covers(area)) break;
    }
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.texture = texture;
    batch.scissor = scissor;
    batch.bounds = Corners(box.rect);
    batch.boxes.assign(1, box);
}

void UiPainter::Flush() {
    for (size_t i = 0; i < _batchCount; ++i) Draw(_batches[i]);
    _batchCount = 0;
}

// When the program failed to build, this batch is dropped and the others still draw.
void UiPainter::Draw(const Batch& batch) {
    Program* p = ProgramFor(batch.texture != 0);
    if (!p) return;
    p->gl->Use();
    p->gl->Set(p->pxScale, _box.scale());
    p->gl->Set(p->layout, _layout);
    if (batch.texture) {
        p->gl->Set(p->tex, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
    }
    const PixelRect& s = batch.scissor;
    // GL counts scissor rows from the bottom while the clip counts from the top. In a drawable 720
    // high, a clip of rows 100..300 starts at 720 - 300 = 420 and is 200 high.
    glScissor(s.x, _drawable.y - s.w, s.z - s.x, s.w - s.y);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.boxes.size() * sizeof(Instance)), batch.boxes.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(batch.boxes.size()));
    ++_drawCalls;
}

void UiPainter::DrawTexture(const Texture& texture, glm::vec4 rect, glm::vec4 tint, glm::vec4 uv) {
    Box b;
    b.rect = rect;
    b.color = tint;
    b.uv = uv;
    // No upload happens in a digest pass; the picture's address and version stand in for the
    // texture id, which may not exist yet.
    if (_signature) {
        // The picture as it is now: its pixels change with its version.
        _signature->Add(&texture);
        _signature->Add(texture.version());
        DrawBox(b);
        return;
    }
    // A changed picture is uploaded again and its old image deleted: boxes still queued with
    // that image are drawn first.
    const GpuResource* uploaded = texture.gpu.get();
    if (!uploaded || uploaded->owner != _context.id || uploaded->version != texture.version()) Flush();
    b.texture = GpuTextureOf(_context, texture).id();
    DrawBox(b);
}

// Measures at the whole pixel size the text would be drawn at, then converts back to layout units:
// size 15 at scale 1.5 is 22.5, rounded to 23 pixels.
float UiPainter::MeasureText(const std::string& text, int fontSize, bool bold) {
    const float s = _box.scale();
    const int px = std::max(1, int(std::lround(fontSize * s)));
    return _text.MeasureWidth(text, px, bold) / s;
}

float UiPainter::TextWidth(const std::string& text, glm::vec4 rect, const TextStyle& style) {
    if (style.minFontSize <= 0) return MeasureText(text, style.fontSize, style.bold);
    const TextMeasure::Line line = FitLine(text, rect, style);
    // The fitted size is already in window pixels, so the measure is asked directly; MeasureText
    // would scale it a second time.
    return _text.measure().Width(line.text, line.pixelSize, style.bold) / _box.scale();
}

// Callers check minFontSize > 0 first, because the rounding here raises 0 to 1 and would allow
// shrinking. The rect is rounded down so the line is not given a part pixel it lacks.
TextMeasure::Line UiPainter::FitLine(const std::string& text, glm::vec4 rect, const TextStyle& style) {
    const float s = _box.scale();
    const auto pixels = [s](float v) { return std::max(1, int(std::lround(v * s))); };
    return _text.measure().FitLine(text, pixels(float(style.fontSize)), pixels(float(style.minFontSize)),
                                   style.bold, int(std::floor(rect.z * s)), int(std::floor(rect.w * s)));
}

// Returns the rect of the letters themselves, without shadow or outline, in layout units.
glm::vec4 UiPainter::DrawText(const std::string& text, glm::vec4 drawn, const TextStyle& style) {
    const float s = _box.scale();
    // Laid out at the label's final size, drawn at the size it has now.
    const glm::vec2 k = style.scale.x > 0.f && style.scale.y > 0.f ? style.scale : glm::vec2(1.f);
    // A label 100 units wide at scale 0.5 is laid out in 200, so its wrapping and fitted size do
    // not change while it grows or shrinks.
    const glm::vec4 rect{drawn.x, drawn.y, drawn.z / k.x, drawn.w / k.y};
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
    const std::string& shown = style.minFontSize > 0 ? line.text : text;
    const GlTextCache::Image* image = _text.Get(shown, px, style.bold, wrap, align);
    // The text and its settings are added besides the texture id DrawBox adds, since GL may give a
    // deleted texture's id to another image. They go in before the null test, so text without an
    // image still counts.
    if (_signature) {
        _signature->Add(std::string_view(shown));
        _signature->Add(px);
        _signature->Add(style.bold);
        _signature->Add(wrap);
        _signature->Add(align);
    }
    if (!image) {
        // Without an image the result is a rect of zero width at the aligned edge or centre,
        // centred vertically whatever vAlign says.
        const float x = style.hAlign == HAlign::Left    ? drawn.x
                        : style.hAlign == HAlign::Right ? drawn.x + drawn.z
                                                        : drawn.x + drawn.z * 0.5f;
        return {x, drawn.y + drawn.w * 0.5f - style.fontSize * k.y * 0.5f, 0.f, float(style.fontSize) * k.y};
    }
    const float w = image->width / s * k.x, h = image->height / s * k.y;
    float x = drawn.x, y = drawn.y;
    if (style.hAlign == HAlign::Center) x += (drawn.z - w) * 0.5f;
    if (style.hAlign == HAlign::Right) x += drawn.z - w;
    if (style.vAlign == VAlign::Middle) y += (drawn.w - h) * 0.5f;
    if (style.vAlign == VAlign::Bottom) y += drawn.w - h;
    // Snap to window pixels: glyphs sampled between pixels look blurred.
    x = (std::round(x * s + _box.x) - _box.x) / s;
    y = (std::round(y * s + _box.y) - _box.y) / s;
    Box b;
    b.texture = image->texture->id();
    // Shadow, outline and letters are drawn in this order, each over the one before.
    if (style.shadowColor.a > 0.f) {
        b.rect = {x + style.shadowOffset.x * k.x, y + style.shadowOffset.y * k.y, w, h};
        b.color = style.shadowColor;
        DrawBox(b);
    }
    if (style.outlineColor.a > 0.f && style.outlineWidth > 0.f) {
        // The letters stamped round a circle under them: a solid edge as wide as asked.
        b.color = style.outlineColor;
        constexpr int kStamps = 16;
        for (int i = 0; i < kStamps; ++i) {
            const float angle = 6.2831853f * float(i) / float(kStamps), r = style.outlineWidth;
            b.rect = {x + r * std::cos(angle), y + r * std::sin(angle), w, h};
            DrawBox(b);
        }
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
        // Clips that do not meet leave a zero-sized rect rather than none, so DrawBox rejects
        // everything inside and each push still has its pop. A clip from 80 to 130 inside 0..100
        // becomes 80..100.
        rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    _clips.push_back(rect);
}

void UiPainter::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

UiPainter::PixelRect UiPainter::ClipPixels() const {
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
    // Starts round down and ends round up, so partly covered edge pixels stay inside: 1.5..4.5
    // becomes 1..5.
    return {pixel(std::floor(a.x), _drawable.x), pixel(std::floor(a.y), _drawable.y),
            pixel(std::ceil(b.x), _drawable.x), pixel(std::ceil(b.y), _drawable.y)};
}
