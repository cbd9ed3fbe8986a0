/*
 * Plays the bag reveal by enabling animators on objects the menu instance refers to. The handlers
 * do not call or check each other, so their order comes from whatever triggers them.
 */
#include "menu/BagAnimation.h"

#include "core/SoundsManager.h"
#include "menu/CanvasMainMenu.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"

namespace {
// An empty reference or an object without an Animator is passed over.
void EnableAnimatorOf(const Ref<SceneObject>& object) {
    if (Animator* a = object ? object->GetComponent<Animator>() : nullptr) a->SetEnabled(true);
}
}  // namespace

void BagAnimation::PlayBagAnimaiton() {
    if (CanvasMainMenu* menu = CanvasMainMenu::instance.Get()) EnableAnimatorOf(menu->Bag);
    // Does not depend on the menu, so the zip can sound even when no bag was found.
    if (SoundsManager* sm = SoundsManager::instance.Get(); sm && sm->BagZip) sm->BagZip->Play();
}

void BagAnimation::playCardAnim() {
    if (CanvasMainMenu* menu = CanvasMainMenu::instance.Get()) EnableAnimatorOf(menu->BagPanel);
}

void BagAnimation::EnableCardsAnimator() {
    if (CanvasMainMenu* menu = CanvasMainMenu::instance.Get()) {
        EnableAnimatorOf(menu->reward_Btn);
        EnableAnimatorOf(menu->cash_Btn);
    }
}
