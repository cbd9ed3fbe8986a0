/*
 * Builds both steps of the profile on one dimmed full-screen panel: the avatar grid and, over it,
 * the name form. Build returns references to the steps, pictures, frames and input field, while
 * the buttons only forward presses to AvatarSelection. Picking calls Select, NEXT calls Save, and
 * SAVE stores the name before the profile is shown.
 */
#include "scenes/menu/ProfilePanel.h"

#include <string>

#include "menu/AvatarSelection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/AvatarPictures.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

ProfilePanel ProfilePanel::Build(SceneObject& canvas, AvatarSelection& profile) {
    using Sound = UiKit::ClickSound;
    ProfilePanel made;
    const Ref<AvatarSelection> p(profile);
    SceneObject& panel = UiKit::Fill(canvas, "ProfilePanel");
    UiKit::Paint(panel, Palette::Dim);
    made.panel = &panel;

    SceneObject& avatars = UiKit::Box(panel, "AvatarStep", {30, 170, 480, 600});
    UiKit::Paint(avatars, Palette::Card);
    made.avatarStep = &avatars;
    UiKit::Label(avatars, "AvatarTitle", {0, 20, 480, 48}, "PICK YOUR AVATAR", 32, Palette::Gold,
                 UiKit::Bold);
    const auto& pictures = AvatarPictures::All();
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        // Tiles fill three columns, row by row: i = 4 is column 1, row 1, so x = 185 and y = 250.
        // Two rows end at y 370; a third would reach 520 and run into NEXT at 480.
        const float x = 45 + (i % 3) * 140, y = 100 + (i / 3) * 150;
        // The gold frame of the chosen tile, behind it; AvatarSelection shows it on one tile.
        SceneObject& chosen =
            UiKit::Box(avatars, "AvatarChosen" + std::to_string(i), {x - 7, y - 7, 134, 134});
        UiKit::Paint(chosen, Palette::Gold, false);
        chosen.SetActive(false);
        // Frames and pictures are each added once per turn of the loop, so entry i in both lists
        // belongs to the tile that calls Select(i). Keep the two lists in step.
        made.chosenMarks.emplace_back(chosen);
        Button& b = UiKit::MakeButton(avatars, "Avatar" + std::to_string(i), {x, y, 120, 120}, "",
                                      Palette::CardLight);
        UiKit::OnClick(
            b,
            [p, i] {
                if (p) p->Select(i);
            },
            Sound::First);
        Image& image =
            UiKit::Paint(UiKit::Box(b.gameObject(), "Picture", {8, 8, 104, 104}), Palette::White, false);
        // The picture's box is painted without an image first, then given the avatar's sprite over
        // plain white, which leaves its colours unchanged.
        image.sprite = pictures[i];
        made.avatarImages.emplace_back(image);
    }
    Button& next =
        UiKit::MakeButton(avatars, "AvatarNextButton", {140, 480, 200, 76}, "NEXT", Palette::Orange, 30);
    UiKit::OnClick(
        next,
        [p] {
            if (p) p->Save();
        },
        Sound::First);

    SceneObject& name = UiKit::Box(panel, "NameStep", {30, 260, 480, 380});
    UiKit::Paint(name, Palette::Card);
    made.nameStep = &name;
    UiKit::Label(name, "NameTitle", {0, 20, 480, 48}, "WHAT'S YOUR NAME?", 32, Palette::Gold, UiKit::Bold);
    SceneObject& field = UiKit::Box(name, "NameInput", {40, 110, 400, 72});
    UiKit::Paint(field, Palette::White);
    auto& input = field.AddComponent<InputField>();
    input.characterLimit = 16;
    // The typed text and the placeholder share one rectangle and alignment, so the first letter
    // appears where the hint stood.
    input.textComponent = &UiKit::Label(field, "NameText", {16, 0, 368, 72}, "", 30, Palette::Ink,
                                        UiKit::Bold, TextAnchor::MiddleLeft);
    input.placeholder = &UiKit::Label(field, "NamePlaceholder", {16, 0, 368, 72}, "Your name", 30,
                                      Palette::Placeholder, UiKit::Regular, TextAnchor::MiddleLeft);
    // Sixteen wide letters at size 30 may not fit the 368 units, so the typed text is allowed to
    // shrink.
    input.textComponent.Get()->ShrinkToFit();
    made.nameInput = &input;
    Button& save = UiKit::MakeButton(name, "SaveNameButton", {140, 240, 200, 76}, "SAVE", Palette::Green, 30);
    UiKit::OnClick(
        save,
        [p] {
            if (!p) return;
            // The name is saved before ShowProfile runs, so the profile is shown with the new name
            // already stored.
            p->SaveName();
            p->ShowProfile();
        },
        Sound::First);
    name.SetActive(false);
    return made;
}
