#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
class Texture;

// Widgets of the shop screens, placed by their top-left corner inside their parent in the
// 540x960 layout (y down), and the shop's colours. Buttons come without a click sound: every shop
// handler plays the click itself before it acts.
class ShopWidgets {
public:
    struct Colours {
        static constexpr glm::vec4 kDim{0.02f, 0.04f, 0.1f, 0.72f};
        static constexpr glm::vec4 kPanel{0.1f, 0.16f, 0.32f, 0.97f};
        static constexpr glm::vec4 kPanelLight{0.16f, 0.25f, 0.46f, 1.f};
        static constexpr glm::vec4 kBar{0.05f, 0.08f, 0.18f, 0.85f};
        static constexpr glm::vec4 kOrange{0.98f, 0.55f, 0.12f, 1.f};
        static constexpr glm::vec4 kGreen{0.22f, 0.74f, 0.36f, 1.f};
        static constexpr glm::vec4 kRed{0.86f, 0.24f, 0.22f, 1.f};
        static constexpr glm::vec4 kBlue{0.2f, 0.52f, 0.93f, 1.f};
        static constexpr glm::vec4 kGrey{0.42f, 0.45f, 0.52f, 1.f};
        static constexpr glm::vec4 kGold{1.f, 0.8f, 0.2f, 1.f};
        static constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
        static constexpr glm::vec4 kClear{0.f, 0.f, 0.f, 0.f};
    };

    static SceneObject& Box(SceneObject& parent, const std::string& name, UiRect r);
    static SceneObject& Fill(SceneObject& parent, const std::string& name);
    static Image& Paint(SceneObject& o, glm::vec4 colour, bool catchesPointer = true);
    static Text& Label(SceneObject& parent, const std::string& name, UiRect r, const std::string& text,
                       int size, glm::vec4 colour = Colours::kWhite, bool bold = false,
                       TextAnchor anchor = TextAnchor::MiddleCenter);
    // One of IconArt's pictures; it lets the pointer through.
    static Image& Icon(SceneObject& parent, const std::string& name, UiRect r, const char* picture);
    // A coloured button with an optional caption.
    static Button& MakeButton(SceneObject& parent, const std::string& name, UiRect r,
                              const std::string& caption, glm::vec4 colour, int fontSize = 24);
    // A dimmed full-screen panel that blocks what lies beneath, with a titled card; starts hidden.
    static SceneObject& Dialog(SceneObject& parent, const std::string& name, UiRect card,
                               const std::string& title, SceneObject** cardOut = nullptr);
    // A price badge: the cash note and the price label (returned) on a dark pill.
    static Text& PriceBadge(SceneObject& parent, const std::string& name, UiRect r);
    // A swatch of part of a texture (u, v from the bottom-left, as meshes map it), for item buttons.
    [[nodiscard]] static std::shared_ptr<Sprite> Swatch(const std::string& name, const Texture& texture,
                                                        glm::vec2 uvMin, glm::vec2 uvMax, int width,
                                                        int height);
};
