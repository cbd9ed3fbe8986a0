#pragma once

#include <vector>

#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class LevelContent;
class LevelSelection;
class SceneObject;

// The level selection (behind CAREER): a strip of one card per level of the content
// ("LevelCard1" ... "LevelCard<n>") that swipes one card at a time (SwipeLevelCards), each with
// its number, the stars its best win earned (RoundStars; three empty ones until it is won) and
// its goal; over the strip the court the cards lead to, with its picture (CourtChoice names it);
// a scrollbar under the strip whose thumb stays inside its track; BACK. A card press goes to
// LevelSelection. Starts hidden.
struct LevelSelectionPanel {
    // How far the scrollbar's thumb keeps inside its track on every side, in reference pixels.
    static constexpr float kThumbInset = 3.f;

    Ref<SceneObject> panel;
    std::vector<Ref<Button>> cards;
    Ref<Button> back;  // the back key's

    static LevelSelectionPanel Build(SceneObject& canvas, CanvasMainMenu& menu, LevelSelection& levels,
                                     const LevelContent& levelContent);
};
