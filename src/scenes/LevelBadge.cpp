#include "scenes/LevelBadge.h"

#include "gameplay/GamePlayImageShow.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AvatarPictures.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

void LevelBadge::Place(Scene& scene) {
    SceneObject& canvas = UiKit::MakeCanvas(scene, "BadgeCanvas", 5).gameObject();
    // Under the pause button, clear of the goal counter and the banner above.
    SceneObject& badge = UiKit::Box(canvas, "AvatarBadge", {0.f, 0.f}, {120.f, 222.f}, {200.f, 64.f});
    UiKit::Paint(badge, Palette::HudBack, false);
    Image& image =
        UiKit::Picture(badge, "AvatarPicture", {0.f, 0.5f}, {34.f, 0.f}, {56.f, 56.f}, Palette::White);
    Text& label = UiKit::Label(badge, "AvatarName", {0.f, 0.5f}, {130.f, 0.f}, {128.f, 56.f}, "", 22);
    label.bold = true;
    label.alignment = TextAnchor::MiddleLeft;
    label.ShrinkToFit();
    auto& show = badge.AddComponent<GamePlayImageShow>();
    show.avatarImage = AvatarPictures::All();
    show.avatar = &image;
    show.avatarName = &label;
}
