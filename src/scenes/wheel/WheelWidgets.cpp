/*
 * Supplies the two building blocks of the wheel's panels, a generated picture and a pressable
 * button, both placed from the top centre. Each creates its object under the given parent and
 * returns the component, so the caller can adjust it or add listeners.
 */
#include "scenes/wheel/WheelWidgets.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/wheelkit/SceneButton.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

Image& WheelWidgets::Icon(SceneObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                          const char* picture) {
    Image& image = UiKit::Picture(parent, name, kTop, position, size, Palette::White);
    image.sprite = Sprite::Generated(name, picture);
    return image;
}

SceneButton& WheelWidgets::Button(SceneObject& parent, const std::string& name, glm::vec2 position,
                                  glm::vec2 size, const std::string& caption, glm::vec4 colour) {
    // The Image is both the visible face and the target graphic, so it must exist before the
    // button refers to it. Its colour is the caller's; a picture button passes white and sets the
    // sprite afterwards.
    SceneObject& o = UiKit::Box(parent, name, kTop, position, size);
    auto& face = o.AddComponent<Image>();
    face.color = colour;
    // The hit area is only a switch for touches here: the UI rect takes the press.
    o.AddComponent<BoxCollider2D>().size = {0.f, 0.f};
    auto& button = o.AddComponent<SceneButton>();
    button.targetGraphic = &face;
    if (!caption.empty()) {
        auto& label =
            RectTransform::Of(o.CreateChild("Caption")).Stretch(4).gameObject().AddComponent<Text>();
        label.text = caption;
        label.fontSize = 34;
        label.bold = true;
        // Lets presses on the letters reach the face behind them.
        label.raycastTarget = false;
    }
    return button;
}
