/*
 * Walks the canvases' object trees in drawing order and turns each object's image, label and
 * focused input field into calls on a painter that the caller has already begun. Prepare collects
 * the screen-space canvases and picks the cover; Draw reads both, so it depends on a Prepare in
 * the same frame. Draw and DrawCanvas share DrawObject, which looks up the control behind a
 * graphic for its tint. Textures made from sprite pixels stay in a map between frames, keyed by
 * the sprite's address.
 */
#include "platform/render/UiPass.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Letterbox.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

namespace {
glm::vec4 ToRect(const UiRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The control whose target graphic this is: on the graphic's object or a near ancestor.
Selectable* ControlOf(const SceneObject& object, const Graphic& graphic) {
    const SceneObject* o = &object;
    // Three levels are searched: the object, its parent and its grandparent. A graphic nested
    // deeper under its control counts as having none, so it gets no tint and no button look.
    for (int depth = 0; o && depth < 3; ++depth, o = o->parent())
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->targetGraphic.Get() == &graphic) return s;
    return nullptr;
}

// The colour passed in already carries any control tint. Shadow and outline multiply their alpha
// by its alpha, so they fade together with the letters.
UiPainter::TextStyle StyleOf(const Text& t, glm::vec4 colour) {
    UiPainter::TextStyle s;
    s.fontSize = t.fontSize;
    s.bold = t.bold;
    s.color = colour;
    // A minimum above 0 switches the painter to its single-line mode, so the value is held between
    // 1 and the font size. With font size 28, a minimum of 0 becomes 1 and a minimum of 40 becomes
    // 28.
    if (t.overflow == Text::Overflow::Shrink)
        s.minFontSize = std::max(1, std::min(t.minFontSize, t.fontSize));
    // The alignments are numbered row by row, three to a row. Value 5 gives 5 % 3 = 2, right, and
    // 5 / 3 = 1, middle.
    const int a = static_cast<int>(t.alignment);
    s.hAlign = a % 3 == 0   ? UiPainter::HAlign::Left
               : a % 3 == 1 ? UiPainter::HAlign::Center
                            : UiPainter::HAlign::Right;
    s.vAlign = a / 3 == 0   ? UiPainter::VAlign::Top
               : a / 3 == 1 ? UiPainter::VAlign::Middle
                            : UiPainter::VAlign::Bottom;
    // Light lettering gets a soft shadow so it reads over the busy 3D picture.
    const float luminance = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    // Yellow (1, 0.8, 0) has luminance 0.3 + 0.472 = 0.772 and gets a shadow; mid grey at 0.5 gets
    // none.
    if (luminance > 0.7f) s.shadowColor = {0.f, 0.f, 0.f, 0.35f * colour.a};
    if (const Outline* outline = t.GetComponent<Outline>(); outline && outline->enabled()) {
        s.outlineColor = outline->colour;
        s.outlineColor.a *= colour.a;
        s.outlineWidth = outline->width;
    }
    return s;
}

// A control sinks a little while it is held down.
glm::vec4 Pressed(glm::vec4 r) {
    // The rect shrinks by 4% about its centre, half of the loss going to the left and top. A rect
    // at 0, 0 of 100 by 50 becomes 2, 1, 96, 48.
    const float k = 0.04f;
    return {r.x + r.z * k * 0.5f, r.y + r.w * k * 0.5f, r.z * (1.f - k), r.w * (1.f - k)};
}
}  // namespace

// Null means that the image is drawn as a plain shape. A generator name wins over the sprite's own
// pixels. The pointer is only borrowed; for a sprite with pixels, _pictures owns the texture.
const Texture* UiPass::PictureOf(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    if (!sprite->generator.empty()) return SpriteLibrary::Get(sprite->generator).get();
    if (!sprite->hasPixels()) return nullptr;
    auto it = _pictures.find(sprite.get());
    // The address alone does not prove a match, since a new sprite can be allocated where a
    // destroyed one was; the weak pointer tells them apart. While the sprite lives its texture is
    // reused without reading the pixels again.
    if (it != _pictures.end() && !it->second.sprite.expired()) return it->second.texture.get();
    auto texture = std::make_shared<Texture>(sprite->width, sprite->height);
    texture->mutablePixels() = sprite->pixels;
    texture->wrap = Texture::Wrap::Clamp;
    // Drop the pictures of sprites that are gone before adding another.
    std::erase_if(_pictures, [](const auto& e) { return e.second.sprite.expired(); });
    _pictures[sprite.get()] = {sprite, texture};
    return texture.get();
}

void UiPass::DrawCanvas(Canvas& canvas, UiPainter& painter, double now) {
    UiTree::ForEachInDrawOrder(canvas, [&](SceneObject& object, const UiFrame& frame, const UiRect& clip) {
        DrawObject(object, frame, clip, painter, now);
    });
}

void UiPass::Prepare(Engine& engine) {
    _canvases.clear();
    for (Canvas* canvas : UiTree::CanvasesBottomToTop(engine.scenes()))
        if (canvas->isScreenSpace()) _canvases.emplace_back(canvas);
    // Each match overwrites the one before, so the cover drawn last wins, as everything under it
    // is hidden. Clearing it first keeps last frame's cover from carrying over.
    _cover = nullptr;
    for (const Ref<Canvas>& canvas : _canvases)
        UiTree::ForEachInDrawOrder(*canvas,
                                   [&](SceneObject& object, const UiFrame& frame, const UiRect& clip) {
                                       if (Image* image = object.GetComponent<Image>();
                                           image && HidesTheScreen(object, *image, frame, clip))
                                           _cover = image;
                                   });
}

void UiPass::Draw(Engine& engine, UiPainter& painter, size_t first, size_t end,
                  const std::function<void()>& afterEach) {
    const double now = engine.time().realtimeSinceStartup;
    // Nothing drawn before the cover shows: drawing starts at it.
    bool drawing = !_cover;
    size_t index = 0;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas) continue;
        UiTree::ForEachInDrawOrder(*canvas,
                                   [&](SceneObject& object, const UiFrame& frame, const UiRect& clip) {
                                       if (!drawing) {
                                           const Image* image = object.GetComponent<Image>();
                                           // Objects before the cover are skipped without taking a
                                           // number, so the cover itself is number 0.
                                           if (!image || image != _cover.Get()) return;
                                           drawing = true;
                                       }
                                       // The number is taken before the range test, and also by
                                       // objects that draw nothing, so it does not depend on the
                                       // range asked for. Numbering runs on across canvases. With
                                       // first 3 and end 5, objects 3 and 4 are drawn and
                                       // afterEach runs twice.
                                       const size_t at = index++;
                                       if (at < first || at >= end) return;
                                       DrawObject(object, frame, clip, painter, now);
                                       if (afterEach) afterEach();
                                   });
    }
}

// These tests must keep in step with DrawObject: a new look there that leaves part of the rect
// see-through needs a test here, or Draw would skip objects that still show.
bool UiPass::HidesTheScreen(const SceneObject& object, const Image& image, const UiFrame& frame,
                            const UiRect& clip) {
    // Drawn as a plain rectangle (no picture, no button look, square corners) of full opacity:
    // the painter then writes its colour over whatever is behind.
    if (!image.enabled() || image.fillAmount < 1.f) return false;
    if (image.sprite && (!image.sprite->generator.empty() || image.sprite->hasPixels())) return false;
    if (ControlOf(object, image)) return false;
    // A pressed control's rect shrinks, so it might no longer reach the screen's edges.
    if (const Selectable* own = object.GetComponent<Selectable>(); own && own->isPressed()) return false;
    const float alpha = image.color.a * (image.sprite ? image.sprite->color.a : 1.f);
    if (alpha < 1.f) return false;
    const auto coversLayout = [](const UiRect& r) {
        return r.x <= 0.f && r.y <= 0.f && r.xMax() >= Letterbox::kReferenceWidth &&
               r.yMax() >= Letterbox::kReferenceHeight;
    };
    // A mask can cut the image short, so the clip has to cover the layout as well. A rect this
    // large also passes DrawObject's backdrop test, which gives it square corners.
    return coversLayout(frame.screenRect()) && coversLayout(clip);
}

// Image, label and caret are drawn in that order, so the caret ends up on top. The clip pushed
// first must be popped at the end, so a return added in between would leave it in force for later
// objects.
void UiPass::DrawObject(SceneObject& object, const UiFrame& frame, const UiRect& clip, UiPainter& painter,
                        double now) {
    painter.PushClip(ToRect(clip));
    glm::vec4 rect = ToRect(frame.screenRect());
    Selectable* own = object.GetComponent<Selectable>();
    if (own && own->isPressed()) rect = Pressed(rect);

    if (Image* image = object.GetComponent<Image>(); image && image->enabled()) {
        glm::vec4 colour = image->color;
        if (image->sprite) colour *= image->sprite->color;
        Selectable* control = ControlOf(object, *image);
        if (control) colour *= control->CurrentTint();
        const float fill = std::clamp(image->fillAmount, 0.f, 1.f);
        glm::vec4 r = rect;
        // The fill cuts the image off at the right instead of squeezing it, because the picture's
        // u range is cut by the same share. At fill 0.25 a 200 wide image is 50 wide and shows u
        // from 0 to 0.25.
        r.z *= fill;
        if (const Texture* picture = PictureOf(image->sprite)) {
            painter.DrawTexture(*picture, r, colour, {0.f, 0.f, fill, 1.f});
        } else {
            UiPainter::Box box;
            box.rect = r;
            box.color = colour;
            // Plain shapes are rounded like the game's panels and buttons; one that
            // covers the screen is a backdrop and keeps its corners.
            const bool backdrop = rect.z >= 500.f && rect.w >= 860.f;
            // The radius comes from the full rect, not the filled part, so a bar's corners stay
            // the same as it fills. A height of 30 gives 9; from about 47 up the limit of 14
            // applies.
            box.radius = backdrop ? 0.f : std::min(14.f, std::min(rect.z, rect.w) * 0.3f);
            if (control) {
                // Buttons: a drop shadow and a light-to-dark face.
                UiPainter::Box shadow = box;
                shadow.rect += glm::vec4(0.f, 4.f, 0.f, 0.f);
                shadow.color = {0.f, 0.f, 0.f, 0.28f * colour.a};
                shadow.softness = 6.f;
                painter.DrawBox(shadow);
                box.bottomColor = glm::vec4(glm::vec3(colour) * 0.82f, colour.a);
            }
            painter.DrawBox(box);
        }
    }
    // A label shrunk to nothing (a control popping in from scale 0) draws nothing: its letters
    // would otherwise stack one per line in a box no wider than a pixel.
    if (Text* text = object.GetComponent<Text>();
        text && text->enabled() && !text->text.empty() && rect.z > 0.f && rect.w > 0.f) {
        glm::vec4 colour = text->color;
        if (Selectable* control = ControlOf(object, *text)) colour *= control->CurrentTint();
        UiPainter::TextStyle style = StyleOf(*text, colour);
        style.scale = frame.scale;  // sized for the label's final size, whatever its animation
        painter.DrawText(text->text, rect, style);
    }
    // The cast gives null when the object has no control or one of another kind. The caret shows
    // during the first half of each second.
    if (auto* field = dynamic_cast<InputField*>(own);
        field && field->isFocused() && std::fmod(now, 1.0) < 0.5) {
        // The caret blinks after the last character, inside the field's text rect.
        glm::vec4 at = rect;
        int size = 28;
        glm::vec4 colour(0.1f, 0.1f, 0.1f, 1.f);
        if (Text* label = field->textComponent.Get()) {
            // The label may sit on another object than the field, so its own frame is looked up.
            at = ToRect(UiTree::FrameOf(label->gameObject()).screenRect());
            size = label->fontSize;
            colour = label->color;
            const UiPainter::TextStyle style = StyleOf(*label, colour);
            const float w = painter.TextWidth(field->text(), at, style);
            // For a rect at x 10, 100 wide, with text 40 wide, the caret goes to 50 for left, 80
            // for centred and 110 for right alignment, plus 1 to clear the last letter.
            float x = at.x + w;
            if (style.hAlign == UiPainter::HAlign::Center) x = at.x + (at.z + w) * 0.5f;
            if (style.hAlign == UiPainter::HAlign::Right) x = at.x + at.z;
            at.x = x + 1.f;
        } else {
            at.x += 8.f;
        }
        UiPainter::Box caret;
        // The caret is centred on the rect's middle: at size 28 it starts 16.8 above it and is
        // 33.6 tall.
        caret.rect = {at.x, at.y + at.w * 0.5f - size * 0.6f, 2.5f, size * 1.2f};
        caret.color = colour;
        painter.DrawBox(caret);
    }
    painter.PopClip();
}
