#pragma once

#include <map>
#include <memory>

#include "platform/render/Texture.h"

class Engine;
class UiPainter;
struct Sprite;

// Draws the screen-space canvases of the loaded scenes over the 3D picture, lowest canvas
// first, each tree in drawing order with its masks: images (sprite pictures, generated ones, or
// rounded plain shapes; fill amount), text labels, and the state looks of controls: a control's
// target graphic takes its tint (pressed darker, not interactable greyed and faded), a pressed
// control sinks a little, and a focused input field shows a blinking caret after its text.
class UiPass {
public:
    void Draw(Engine& engine, UiPainter& painter);

private:
    const Texture* PictureOf(const std::shared_ptr<Sprite>& sprite);

    struct Cached {
        std::weak_ptr<Sprite> sprite;
        std::shared_ptr<Texture> texture;
    };
    std::map<const Sprite*, Cached> _pictures;
};
