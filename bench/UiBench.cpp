#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiTree.h"

namespace {

// A main menu's worth of UI: four canvases, each with ten panels of a background, a title and
// eight labelled buttons (about 800 UI objects), most panels hidden as in the real menu.
void BuildMenu(Scene& s) {
    for (int c = 0; c < 4; ++c) {
        SceneObject& root = s.CreateObject("Canvas" + std::to_string(c));
        root.AddComponent<Canvas>().sortingOrder = c;
        for (int p = 0; p < 10; ++p) {
            SceneObject& panel = root.CreateChild("Panel" + std::to_string(p));
            RectTransform::Of(panel).Stretch(20);
            panel.AddComponent<Image>();
            RectTransform::Of(panel.CreateChild("Title")).Place({0.5f, 0.1f}, {0, 0}, {400, 60});
            for (int b = 0; b < 8; ++b) {
                SceneObject& button = panel.CreateChild("Button" + std::to_string(b));
                RectTransform::Of(button).Place({0.5f, 0.2f + 0.09f * b}, {0, 0}, {300, 70});
                button.AddComponent<Image>();
                button.AddComponent<Button>();
                RectTransform::Of(button.CreateChild("Label")).Stretch(4);
                button.GetChild(0)->AddComponent<Text>().text = "Button";
            }
            panel.SetActive(p < 3);
        }
    }
}

// Finding what lies under the pointer, as each press and each moved frame of a press does.
void BM_UiRaycast(benchmark::State& state) {
    Engine engine;
    engine.scenes().Register(0, "Menu", BuildMenu);
    engine.scenes().LoadSceneNow(0);
    for (auto _ : state) benchmark::DoNotOptimize(UiTree::RaycastAt(engine.scenes(), {270, 500}));
}
BENCHMARK(BM_UiRaycast);

// A whole frame of the menu with a tap in it: press frame plus release frame with the click.
void BM_UiTapFrames(benchmark::State& state) {
    Engine engine;
    auto& router = engine.AddService(std::make_unique<UiPointerRouter>(engine));
    engine.scenes().Register(0, "Menu", BuildMenu);
    engine.scenes().LoadSceneNow(0);
    const glm::vec2 at = *router.ScreenCentreOf("Canvas3/Panel0/Button4");
    for (auto _ : state) {
        engine.input().QueuePointerDown(at);
        engine.input().QueuePointerUp(at);
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_UiTapFrames);

}  // namespace
