#pragma once

#include <functional>
#include <map>
#include <memory>

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

class Engine;
class SceneObject;
class UiPainter;
struct Sprite;

// Draws the screen-space canvases of the loaded scenes over the 3D picture, lowest canvas
// first, each tree in drawing order with its masks: images (sprite pictures, generated ones, or
// rounded plain shapes; fill amount), text labels, and the state looks of controls: a control's
// target graphic takes its tint (pressed darker, not interactable greyed and faded), a pressed
// control sinks a little, and a focused input field shows a blinking caret after its text.
// Order: Prepare once a frame, before the 3D pass, then Draw. Prepare finds the last plain,
// fully opaque image that covers the whole screen (a full-screen panel): Draw starts there,
// since nothing under it shows, and coversScreen() tells the renderer to skip the 3D picture.
// The objects drawn from there are numbered in drawing order, so the renderer may draw a part
// of them (the dialog over a dim whose underside it kept as a still picture).
class UiPass {
public:
    static constexpr size_t kAll = ~size_t(0);

    void Prepare(Engine& engine);
    [[nodiscard]] bool coversScreen() const { return bool(_cover); }
    // Draws the objects numbered first .. end - 1, calling afterEach (if given) after each.
    void Draw(Engine& engine, UiPainter& painter, size_t first = 0, size_t end = kAll,
              const std::function<void()>& afterEach = {});
    // One canvas's tree in its own layout units (a world-space canvas drawn into its picture).
    void DrawCanvas(Canvas& canvas, UiPainter& painter, double now);

private:
    const Texture* PictureOf(const std::shared_ptr<Sprite>& sprite);
    void DrawObject(SceneObject& object, const UiFrame& frame, const UiRect& clip, UiPainter& painter,
                    double now);
    static bool HidesTheScreen(const SceneObject& object, const Image& image, const UiFrame& frame,
                               const UiRect& clip);

    std::vector<Ref<Canvas>> _canvases;  // this frame's screen-space canvases, lowest first
    Ref<Image> _cover;

    struct Cached {
        std::weak_ptr<Sprite> sprite;
        std::shared_ptr<Texture> texture;
    };
    std::map<const Sprite*, Cached> _pictures;
};
