#pragma once

#include <array>

#include "menu/CourtChoice.h"
#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class SceneObject;

// The court choice ("ModeSelection", behind PLAY): a button per row of CourtChoice::kCourts (the
// free outdoor court and the indoor court), each with its own picture; a court with a fee (the
// indoor one's 100) takes it on every paid press and says so ("100 EACH TIME"; pressable while
// the balance covers it, else under a lock), with the balance on the card; CAREER on to the level
// selection, CUSTOMIZE and BACK.
// The court the level will show wears a gold frame and a "CHOSEN" tag: the free one until a
// paid press of the indoor one. The panel's CourtChoice keeps the frame, the fee line and the
// balance current. Starts hidden.
struct ModeSelectionPanel {
    Ref<SceneObject> panel;
    std::array<Ref<SceneObject>, CourtChoice::kCourts.size()> courts;  // per row of kCourts
    Ref<Button> back;                                                  // the back key's

    static ModeSelectionPanel Build(SceneObject& canvas, CanvasMainMenu& menu);
};
