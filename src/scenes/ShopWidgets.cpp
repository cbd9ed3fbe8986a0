/*
 * Builds shop widgets in layers: Box and Fill create and place a child object, Paint and Label put
 * a graphic on one, and the icon, button, dialog and badge are composed from those. The returned
 * references point into the scene, so callers can adjust a widget after it is made. Swatch stands
 * apart: it creates no scene object and copies texture pixels into a new sprite.
 */
#include "scenes/ShopWidgets.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/art/IconArt.h"

SceneObject& ShopWidgets::Box(SceneObject& parent, const std::string& name, UiRect r) {
    SceneObject& o = parent.CreateChild(name);
    RectTransform& rt = RectTransform::Of(o);
    // With both anchors and the pivot on the same corner, anchoredPosition is the offset between
    // the two corners and sizeDelta is the full size of the box.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.f, 0.f};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    return o;
}

SceneObject& ShopWidgets::Fill(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.CreateChild(name);
    RectTransform::Of(o).Stretch();
    return o;
}

Image& ShopWidgets::Paint(SceneObject& o, glm::vec4 colour, bool catchesPointer) {
    auto& image = o.AddComponent<Image>();
    image.color = colour;
    image.raycastTarget = catchesPointer;
    return image;
}

Text& ShopWidgets::Label(SceneObject& parent, const std::string& name, UiRect r, const std::string& text,
                         int size, glm::vec4 colour, bool bold, TextAnchor anchor) {
    auto& label = Box(parent, name, r).AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = colour;
    label.bold = bold;
    label.alignment = anchor;
    // Text lets the pointer through, so a caption doesn't take the press meant for the button
    // under it.
    label.raycastTarget = false;
    return label;
}

Image& ShopWidgets::Icon(SceneObject& parent, const std::string& name, UiRect r, const char* picture) {
    Image& image = Paint(Box(parent, name, r), Colours::kWhite, false);
    image.sprite = Sprite::Generated(name, picture);
    return image;
}

Button& ShopWidgets::MakeButton(SceneObject& parent, const std::string& name, UiRect r,
                                const std::string& caption, glm::vec4 colour, int fontSize) {
    SceneObject& o = Box(parent, name, r);
    // Paint's default keeps the face a pointer target, which the button needs to be pressed.
    Image& face = Paint(o, colour);
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &face;
    if (!caption.empty())
        Label(o, "Caption", {0, 0, r.width, r.height}, caption, fontSize, Colours::kWhite, true);
    return button;
}

SceneObject& ShopWidgets::Dialog(SceneObject& parent, const std::string& name, UiRect card,
                                 const std::string& title, SceneObject** cardOut) {
    SceneObject& root = Fill(parent, name);
    // The full-size backdrop takes pointer hits even outside the card. The card is its child, so
    // showing or hiding the root covers both.
    Paint(root, Colours::kDim);
    SceneObject& c = Box(root, name + "Card", card);
    Paint(c, Colours::kPanel);
    Label(c, name + "Title", {0, 16, card.width, 48}, title, 30, Colours::kGold, true);
    if (cardOut) *cardOut = &c;
    root.SetActive(false);
    return root;
}

Text& ShopWidgets::PriceBadge(SceneObject& parent, const std::string& name, UiRect r) {
    SceneObject& badge = Box(parent, name + "Badge", r);
    Paint(badge, {0.f, 0.f, 0.f, 0.45f}, false);
    // For a 120 by 40 badge the icon is 32 wide, and the label starts at 40 and is 76 wide, which
    // leaves 4 at the right edge.
    const float icon = r.height - 8.f;
    Icon(badge, "Cash", {4, 4, icon, icon}, IconArt::kCash);
    return Label(badge, name, {icon + 8, 0, r.width - icon - 12, r.height}, "0", 24, Colours::kGold, true,
                 TextAnchor::MiddleLeft);
}

std::shared_ptr<Sprite> ShopWidgets::Swatch(const std::string& name, const Texture& texture, glm::vec2 uvMin,
                                            glm::vec2 uvMax, int width, int height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->width = width;
    sprite->height = height;
    sprite->pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The half steps sample at pixel centres: for a width of 4 over u from 0 to 1, the
            // columns read 0.125, 0.375, 0.625 and 0.875.
            const float u = uvMin.x + (uvMax.x - uvMin.x) * (x + 0.5f) / width;
            // Sprite rows run down while v runs up, so row 0 starts near uvMax.y. The 1 - v below
            // turns it back into a texture row counted from the top.
            const float v = uvMax.y - (uvMax.y - uvMin.y) * (y + 0.5f) / height;
            // The clamp keeps u = 1 from indexing one past the last column, and gives coordinates
            // outside 0 to 1 the edge pixel instead of wrapping.
            const int tx = std::clamp(static_cast<int>(u * texture.width()), 0, texture.width() - 1);
            const int ty =
                std::clamp(static_cast<int>((1.f - v) * texture.height()), 0, texture.height() - 1);
            const glm::vec4 c = texture.GetPixel(tx, ty);
            uint8_t* p = &sprite->pixels[(static_cast<size_t>(y) * width + x) * 4];
            // The added 0.5 rounds to the nearest byte instead of cutting down: 0.5 becomes 128,
            // and 1.0 stays at 255.
            for (int k = 0; k < 4; ++k)
                p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.f, 1.f) * 255.f + 0.5f);
        }
    return sprite;
}
