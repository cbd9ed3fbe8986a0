#include "scenes/UiKit.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

Canvas& UiKit::MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    SceneObject& object = scene.CreateObject(name);
    RectTransform::Of(object);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

SceneObject& UiKit::Box(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform::Of(object).Place(anchor, position, size);
    return object;
}

Image& UiKit::Picture(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 colour) {
    auto& image = Box(parent, name, anchor, position, size).AddComponent<Image>();
    image.color = colour;
    image.raycastTarget = false;
    return image;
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
    auto& face = object.AddComponent<Image>();
    face.color = colour;
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &face;
    auto& text = RectTransform::Of(object.CreateChild("Caption")).Stretch(4);
    auto& label = text.gameObject().AddComponent<Text>();
    label.text = caption;
    label.fontSize = 30;
    label.bold = true;
    label.raycastTarget = false;
    return button;
}

SceneObject& UiKit::Panel(SceneObject& canvas, const std::string& name, const std::string& title) {
    SceneObject& panel = canvas.CreateChild(name);
    RectTransform::Of(panel).Stretch();
    auto& dim = panel.AddComponent<Image>();
    dim.color = {0.f, 0.f, 0.f, 0.55f};
    Picture(panel, "Card", {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 520.f}, {0.12f, 0.16f, 0.3f, 0.96f});
    Label(panel, "Title", {0.5f, 0.5f}, {0.f, -190.f}, {420.f, 70.f}, title, 44).bold = true;
    panel.SetActive(false);
    return panel;
}
