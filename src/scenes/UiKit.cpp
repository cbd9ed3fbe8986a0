/*
 * Builds UI objects in layers: a box or fill creates the child and sets its rectangle, Paint or a
 * text component gives it something to show, and buttons and dialogs combine these. The anchored
 * and rectangle families differ in how the box is placed and share the painting and the button
 * set-up. The later helpers rework a finished button through what the builders left on it: its
 * size, its target graphic and the child named Caption. Builders return references to objects the
 * scene tree holds.
 */
#include "scenes/UiKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/SoundsManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"

namespace {
// The face and the Button component every button has.
Button& ButtonOn(SceneObject& object, glm::vec4 colour) {
    // Paint's default leaves the face catching the pointer, which the button needs to be pressed.
    Image& face = UiKit::Paint(object, colour);
    auto& button = object.AddComponent<Button>();
    // PictureFace finds the image again through this field.
    button.targetGraphic = &face;
    return button;
}
}  // namespace

Canvas& UiKit::MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    SceneObject& object = scene.CreateObject(name);
    RectTransform::Of(object);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

// --- anchored ----------------------------------------------------------------------------------

SceneObject& UiKit::Box(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform::Of(object).Place(anchor, position, size);
    return object;
}

Image& UiKit::Picture(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 colour) {
    return Paint(Box(parent, name, anchor, position, size), colour, false);
}

Text& UiKit::Label(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, const std::string& text, int fontSize, glm::vec4 colour) {
    auto& label = Box(parent, name, anchor, position, size).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    label.raycastTarget = false;
    return label;
}

Button& UiKit::MakeButton(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, const std::string& caption, glm::vec4 colour) {
    SceneObject& object = Box(parent, name, anchor, position, size);
    Button& button = ButtonOn(object, colour);
    // The caption is placed by rectangle even in an anchored button: a 200x60 button gets a 192x52
    // caption at (4, 4). Both sides must exceed 8 for any caption area to remain. WithIcon looks
    // the child up by this name.
    Label(object, "Caption", {4.f, 4.f, size.x - 8.f, size.y - 8.f}, caption, 30, Palette::White,
          Weight::Bold);
    return button;
}

SceneObject& UiKit::Panel(SceneObject& canvas, const std::string& name, const std::string& title) {
    SceneObject& panel = Fill(canvas, name);
    // This face catches the pointer while the card and title let it through, so a press on either
    // still ends at the panel.
    Paint(panel, Palette::PanelDim);
    Picture(panel, "Card", {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 520.f}, Palette::PanelCard);
    // The title is centred 190 above the middle and is 70 high, so its top is at -225, 35 below
    // the card's top edge at -260. It is a sibling of the card, so moving the card would leave it
    // behind.
    Label(panel, "Title", {0.5f, 0.5f}, {0.f, -190.f}, {420.f, 70.f}, title, 44).bold = true;
    panel.SetActive(false);
    return panel;
}

// --- by rectangle ------------------------------------------------------------------------------

SceneObject& UiKit::Box(SceneObject& parent, const std::string& name, UiRect r) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rt = RectTransform::Of(object);
    // With both anchors and the pivot at the top-left corner, anchoredPosition is that corner and
    // sizeDelta is the plain size. WithIcon depends on this when it moves a caption.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.f, 0.f};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    return object;
}

SceneObject& UiKit::Fill(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform::Of(object).Stretch();
    return object;
}

Image& UiKit::Paint(SceneObject& object, glm::vec4 colour, bool catchesPointer) {
    auto& image = object.AddComponent<Image>();
    image.color = colour;
    image.raycastTarget = catchesPointer;
    return image;
}

Image& UiKit::Icon(SceneObject& parent, const std::string& name, UiRect r, const char* picture) {
    // White leaves the picture's own colours untinted.
    Image& image = Paint(Box(parent, name, r), Palette::White, false);
    image.sprite = Sprite::Generated(name, picture);
    return image;
}

Text& UiKit::Label(SceneObject& parent, const std::string& name, UiRect r, const std::string& text, int size,
                   glm::vec4 colour, Weight weight, TextAnchor anchor) {
    auto& label = Box(parent, name, r).AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = colour;
    label.bold = weight == Weight::Bold;
    label.alignment = anchor;
    label.raycastTarget = false;
    return label;
}

Button& UiKit::MakeButton(SceneObject& parent, const std::string& name, UiRect r, const std::string& caption,
                          glm::vec4 colour, int fontSize) {
    SceneObject& object = Box(parent, name, r);
    Button& button = ButtonOn(object, colour);
    // Without a caption there is no child at all, which is why WithIcon checks before moving one.
    if (!caption.empty())
        Label(object, "Caption", {0, 0, r.width, r.height}, caption, fontSize, Palette::White, Weight::Bold);
    return button;
}

UiKit::Dialog UiKit::MakeDialog(SceneObject& parent, const std::string& name, UiRect card,
                                const std::string& title) {
    SceneObject& root = Fill(parent, name);
    Paint(root, Palette::Dim);
    SceneObject& c = Box(root, name + "Card", card);
    Paint(c, Palette::Card);
    // The title is a child of the card and takes y 16 to 64 across its width, so content placed
    // below 64 clears it.
    Label(c, name + "Title", {0, 16, card.width, 48}, title, 32, Palette::Gold, Weight::Bold);
    // Unlike Panel, this leaves the dialog active, so hiding it is up to the caller.
    return {root, c};
}

std::vector<Ref<Button>> UiKit::Row(SceneObject& parent, UiRect first, float gap,
                                    std::initializer_list<ButtonSpec> buttons) {
    std::vector<Ref<Button>> made;
    UiRect r = first;
    for (const ButtonSpec& b : buttons) {
        Button& button = MakeButton(parent, b.name, r, b.caption, b.colour, b.fontSize);
        // The handler is copied, because the elements of an initializer_list are const.
        OnClick(button, b.onClick, b.sound);
        made.emplace_back(button);
        // Every step is one width plus the gap: a first button at x 20, 100 wide with a gap of 10,
        // puts the next ones at 130 and 240.
        r.x += first.width + gap;
    }
    return made;
}

// --- on either kind ----------------------------------------------------------------------------

void UiKit::OnClick(Button& button, std::function<void()> onClick, ClickSound sound) {
    switch (sound) {
        case ClickSound::ByHandler:
            // An empty handler adds no listener here, whereas the other two cases add one
            // regardless, so their click still sounds.
            if (onClick) button.onClick.AddListener(std::move(onClick));
            return;
        case ClickSound::First:
            // Sound and handler share one listener so that their order is fixed by this body and
            // not by the order of registration.
            button.onClick.AddListener([fn = std::move(onClick)] {
                SoundsManager::Click();
                if (fn) fn();
            });
            return;
        case ClickSound::Last:
            button.onClick.AddListener([fn = std::move(onClick)] {
                if (fn) fn();
                SoundsManager::Click();
            });
            return;
    }
}

void UiKit::WithIcon(Button& button, const char* picture, float size, float left) {
    SceneObject& o = button.gameObject();
    // The size is read from sizeDelta, so the button must have been given its size before the icon
    // is added.
    const glm::vec2 box = RectTransform::Of(o).sizeDelta;
    Icon(o, "Icon", {left, (box.y - size) / 2.f, size, size}, picture);
    if (SceneObject* caption = o.Find("Caption")) {
        RectTransform& rt = RectTransform::Of(*caption);
        // Only x and width change. On a 200x60 button with a 40 picture at left 14, the icon lands
        // at (14, 10) and the caption runs from 50 to 190, leaving 10 on the right.
        rt.anchoredPosition.x = left + size - 4.f;
        rt.sizeDelta.x = box.x - size - 2.f * (left - 4.f);
    }
}

void UiKit::WithIcon(Button& button, const char* picture, float size) {
    const float height = RectTransform::Of(button.gameObject()).sizeDelta.y;
    // For a height of 60 and a size of 40 this gives 10 + 4 = 14.
    WithIcon(button, picture, size, (height - size) / 2.f + 4.f);
}

void UiKit::PictureFace(Button& button, const std::string& name, const char* picture) {
    // The cast gives null for a missing graphic or one that is not an Image, and the button then
    // keeps its face.
    if (auto* face = dynamic_cast<Image*>(button.targetGraphic.Get())) {
        face->sprite = Sprite::Generated(name, picture);
        face->color = Palette::White;
    }
}

Animator& UiKit::PopIn(SceneObject& object, float seconds) {
    auto& animator = object.AddComponent<Animator>();
    // Disabled before the clip is added, so the pop-in waits; until it is enabled the zero scale
    // below keeps the object from showing.
    animator.SetEnabled(false);
    object.transform().localScale = {0.f, 0.f, 1.f};
    animator.AddClip(std::make_unique<ProceduralClip>([seconds](Animator& a, float t) {
        // The clamp holds the last frame at full size. `seconds` must be above zero, as it divides
        // the time.
        const float k = std::clamp(t / seconds, 0.f, 1.f);
        // The squared term brings the scale up from 0 and the sine adds the overshoot: k = 0 gives
        // 0, k = 0.5 gives 0.9, k = 0.8 gives about 1.05, and k = 1 settles at 1.
        const float s = 1.f + 0.15f * std::sin(k * 3.14159f) - (1.f - k) * (1.f - k);
        a.transform().localScale = {s, s, 1.f};
    }));
    return animator;
}
