#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

class Image;
class SceneButton;
class SceneObject;

// The small parts the wheel's screen panels share, in the 540x960 layout anchored at the top
// centre (x from the middle, y down).
struct WheelWidgets {
    static constexpr glm::vec2 kTop{0.5f, 0.f};

    // A picture from IconArt in a box; lets the pointer through.
    static Image& Icon(SceneObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                       const char* picture);
    // A captioned button of the wheel: pressable flag, hit area and click listeners; no caption
    // for a picture button.
    static SceneButton& Button(SceneObject& parent, const std::string& name, glm::vec2 position,
                               glm::vec2 size, const std::string& caption, glm::vec4 colour);
};
