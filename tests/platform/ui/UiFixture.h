#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointerRouter.h"
#include "support/TestWorld.h"

// Small UI scenes for the widget tests: boxes placed by their top-left corner in the parent, and
// a pointer driven one frame per event through the engine's input, as a finger would.
namespace ui_fixture {

inline Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder = 0) {
    SceneObject& o = scene.CreateObject(name);
    RectTransform::Of(o);
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

inline SceneObject& Box(SceneObject& parent, const std::string& name, UiRect r) {
    SceneObject& o = parent.CreateChild(name);
    RectTransform& rt = RectTransform::Of(o);
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.f, 0.f};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    return o;
}

// A button with an image, counting its clicks.
inline Button& MakeButton(SceneObject& parent, const std::string& name, UiRect r, int& clicks) {
    SceneObject& o = Box(parent, name, r);
    auto& image = o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.targetGraphic = &image;
    b.onClick.AddListener([&clicks] { ++clicks; });
    return b;
}

// A headless world with the pointer router, and a pointer that acts one frame per event.
class UiWorld : public TestWorld {
public:
    UiWorld() { _router = &engine().AddService(std::make_unique<UiPointerRouter>(engine())); }
    [[nodiscard]] UiPointerRouter& router() { return *_router; }

    void Down(glm::vec2 p) {
        engine().input().QueuePointerDown(p);
        Frame();
    }
    void MoveTo(glm::vec2 p) {
        engine().input().QueuePointerMove(p);
        Frame();
    }
    void Up(glm::vec2 p) {
        engine().input().QueuePointerUp(p);
        Frame();
    }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    // Press at `from`, move there to `to` in `steps` frames, release at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Up(to);
    }

private:
    UiPointerRouter* _router = nullptr;
};

}  // namespace ui_fixture
