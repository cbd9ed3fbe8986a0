#pragma once

#include <vector>

#include "platform/engine/Ref.h"

class AvatarSelection;
class Image;
class InputField;
class SceneObject;

// The profile ("ProfilePanel", opened on the first run until a profile is saved): first the
// avatar step (a grid of AvatarPictures, the chosen one in a gold frame, and NEXT), then the name
// step (a field and SAVE). AvatarSelection takes the presses, switches the steps and shows the
// frame of the chosen tile. Starts hidden, the name step too.
struct ProfilePanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> avatarStep;
    Ref<SceneObject> nameStep;
    std::vector<Ref<Image>> avatarImages;
    std::vector<Ref<SceneObject>> chosenMarks;  // one per avatar, hidden
    Ref<InputField> nameInput;

    static ProfilePanel Build(SceneObject& canvas, AvatarSelection& profile);
};
