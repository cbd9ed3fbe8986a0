/*
 * Turns an Escape press into a click on one on-screen button: Place resolves names to buttons
 * once, and Update later tries them in that order.
 */
#include "scenes/BackKey.h"

#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFocusNavigator.h"

BackKey& BackKey::Place(Scene& scene, std::initializer_list<const char*> buttonNames) {
    auto& back = scene.CreateObject("BackKey").AddComponent<BackKey>();
    // A name with no object, or whose object has no Button, is skipped silently.
    for (const char* name : buttonNames)
        if (SceneObject* o = scene.Find(name))
            if (Button* b = o->GetComponent<Button>()) back.buttons.emplace_back(*b);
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
            // Stopping here keeps one press from also reaching the button behind a dialog this
            // handler just closed.
            return;
        }
    }
}
