#include "scenes/SpinWheelScene.h"

#include "core/SceneIndex.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scenes/BackKey.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"

void SpinWheelScene::Build(Scene& s) {
    SoundRig::Place(s);

    auto& camera = s.CreateObject("SpinWheelCamera").AddComponent<Camera>();
    camera.backgroundColor = {0.09f, 0.07f, 0.2f, 1.f};
    camera.backgroundTopColor = {0.33f, 0.16f, 0.45f, 1.f};

    Canvas& canvas = UiKit::MakeCanvas(s, "SpinWheelCanvas", 0);
    SceneObject& root = canvas.gameObject();
    const glm::vec2 top{0.5f, 0.f};
    UiKit::Label(root, "SpinWheelTitle", top, {0, 260}, {500, 70}, "FORTUNE WHEEL", 44, {1.f, 0.8f, 0.2f, 1.f});
    UiKit::Label(root, "SpinWheelNote", top, {0, 360}, {480, 90},
                 "The wheel is being built.\nCome back soon for your free spin!", 24);
    Button& menu = UiKit::MakeButton(root, "MenuButton", top, {0, 560}, {300, 92}, "MENU",
                                     {0.96f, 0.55f, 0.13f, 1.f});
    menu.onClick.AddListener([] { Engine::Current().scenes().LoadScene(SceneIndex::kMainMenu); });
    BackKey::Place(s, {"MenuButton"});
}
