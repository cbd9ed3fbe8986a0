#pragma once

#include <vector>

#include "platform/engine/Ref.h"

class AvatarSelection;
class Image;
class InputField;
class SceneObject;

// The profile ("ProfilePanel", opened from the top bar's badge and on the first run): first the
// avatar step (a grid of AvatarPictures and NEXT), then the name step (a field and SAVE).
// AvatarSelection takes the presses and switches the steps. Starts hidden, the name step too.
struct ProfilePanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> avatarStep;
    Ref<SceneObject> nameStep;
    std::vector<Ref<Image>> avatarImages;
    Ref<InputField> nameInput;

    static ProfilePanel Build(SceneObject& canvas, AvatarSelection& profile);
};
