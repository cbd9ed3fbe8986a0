#pragma once

#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class SceneObject;

// The exit dialog ("ExitPanel", behind EXIT): the question, room in the middle for the centred
// banner CanvasMainMenu asks for, and YES / NO. Starts hidden.
struct ExitPanel {
    Ref<SceneObject> panel;
    Ref<Button> no;  // the back key's

    static ExitPanel Build(SceneObject& canvas, CanvasMainMenu& menu);
};
