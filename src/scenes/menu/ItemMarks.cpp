/*
 * Sets each mark's padlock from the ownership check and its worn bar from the stored choice,
 * reading both afresh on each update and keeping no result between frames.
 */
#include "scenes/menu/ItemMarks.h"

#include "core/GameConstant.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

namespace {
const std::string& WornKey(Character_BallCustomization::Category c) {
    using C = Character_BallCustomization::Category;
    switch (c) {
        case C::Character:
            return GameConstant::PlayerNo;
        case C::Shirt:
            return GameConstant::ShirtNo;
        case C::Short:
            return GameConstant::ShortNo;
        case C::Shoe:
            return GameConstant::ShoeNo;
        case C::Ball:
            // Ball leaves the switch, so the return below serves both it and a value outside the
            // list.
            break;
    }
    return GameConstant::BallNo;
}
}  // namespace

void ItemMarks::Update() {
    for (const Mark& m : marks) {
        SetActive(m.lock, !Character_BallCustomization::Owns(m.category, m.id));
        SetActive(m.worn, Prefs::GetInt(WornKey(m.category)) == m.id);
    }
}
