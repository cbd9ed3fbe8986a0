/*
 * Maps one Escape press to at most one click: Place builds the component with its list, and Update
 * walks that list in order and invokes the first button that can take focus.
 */
#include "scenes/BackKey.h"

#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFocusNavigator.h"

BackKey& BackKey::Place(Scene& scene, std::initializer_list<Ref<Button>> backButtons) {
    // The list is set before the component is added, so the wiring check before its Awake sees it.
    SceneObject& object = scene.CreateObject("BackKey");
    object.SetActive(false);
    auto& back = object.AddComponent<BackKey>();
    back.buttons.assign(backButtons.begin(), backButtons.end());
    object.SetActive(true);
    return back;
}

void BackKey::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    const SceneManager& scenes = Engine::Current().scenes();
    if (UiFocusNavigator::Editing(scenes)) return;
    for (const Ref<Button>& ref : buttons) {
        Button* b = ref.Get();
        if (b && UiFocusNavigator::CanFocus(scenes, *b)) {
            b->onClick.Invoke();
            // Stopping here matters: the handler may close a dialog and uncover the next button,
            // which the same key press would then click too.
            return;
        }
    }
}
