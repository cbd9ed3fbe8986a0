#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Image;
class InputField;
class SceneObject;
class Text;

// The player profile. Until a profile has been saved ("Firstshow" = 1) the two-step profile
// panel opens with the menu: pick an avatar picture (Select), go on to the name (Save), type it
// and save it (SaveName), which stores "avatar" and "avatarName", writes the store to disk at
// once and closes the panel for good. Any name is accepted, an empty one too. The avatar shown
// is also marked among the choices (`chosenMarks`, one per picture, may be empty).
class AvatarSelection : public Behaviour {
public:
    std::vector<Ref<Image>> avatarImages;
    Ref<Image> MainImage;
    Ref<InputField> userInfo;
    Ref<Text> userNameText;
    std::string username;

private:
    int index = 0;

public:
    Ref<SceneObject> panel;
    Ref<SceneObject> nameParent;
    Ref<SceneObject> avatarParent;
    // Shown on the chosen avatar's tile, hidden on the others; entry i belongs to avatarImages[i].
    std::vector<Ref<SceneObject>> chosenMarks;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("avatarImages", avatarImages);
        need("MainImage", MainImage);
        need("userInfo", userInfo);
        need("userNameText", userNameText);
        need("panel", panel);
        need("nameParent", nameParent);
        need("avatarParent", avatarParent);
    }

    void Start() override;

    // Chooses avatar picture i; an index outside avatarImages is refused with a warning.
    void Select(int i);
    // From the avatar step to the name step.
    void Save();
    void SaveName();
    // Shows the stored avatar and name, and marks the stored avatar's tile.
    void ShowProfile();

    [[nodiscard]] int shownIndex() const { return index; }
};
