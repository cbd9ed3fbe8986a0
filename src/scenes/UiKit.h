#pragma once

#include <string>

#include <glm/glm.hpp>

class Button;
class Canvas;
class Image;
class Scene;
class SceneObject;
class Text;

// Widget shorthands for the scene builders: boxes placed by anchor, position and size in the
// 540x960 layout (y down), labels that let the pointer through, and captioned buttons.
class UiKit {
public:
    static Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder);
    // A box whose pivot sits `position` away from the anchor point of its parent's rect.
    static SceneObject& Box(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);
    static Image& Picture(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, glm::vec4 colour);
    static Text& Label(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, const std::string& text, int fontSize,
                       glm::vec4 colour = glm::vec4(1.f));
    static Button& MakeButton(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, const std::string& caption,
                              glm::vec4 colour);
    // A whole-screen panel that dims what is behind it and catches every press; starts hidden.
    static SceneObject& Panel(SceneObject& canvas, const std::string& name, const std::string& title);
};
