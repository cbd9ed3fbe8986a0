#pragma once

#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class CashCountUp;
class Chest;
class RewardContent;
class SceneObject;
class Text;

// The reward chest on the menu's first screen, on the left side mirroring the +200 cash button:
// the chest button ("ChestButton", carrying the Chest behaviour), its countdown label under it
// ("ChestTimer": "Ready!" or "1h 02m 05s ") and the skip-by-ad button ("ChestSkipButton").
// Opening the chest pays the content's chest cash through the menu's cash reward (the notes
// burst) and the top bar's balance counts it in with a tick (CashCountUp); the waiting period is
// the content's too.
// Wiring: built on the first screen's panel so it shows and hides with it; binds to the menu.
struct ChestPanel {
    Ref<Chest> chest;
    Ref<Button> button;
    Ref<Button> skip;
    Ref<Text> timer;
    Ref<CashCountUp> counter;  // counts the payment into the menu's balance label

    static ChestPanel Build(SceneObject& firstScreen, CanvasMainMenu& menu, const RewardContent& rewards);
};
