/*
 * Builds a backing box with a picture and a name label on a canvas of its own, then hands both to
 * a GamePlayImageShow on that box, along with the full picture list.
 */
#include "scenes/LevelBadge.h"

#include "gameplay/GamePlayImageShow.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AvatarPictures.h"
#include "scenes/GamePlayHud.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

void LevelBadge::Place(Scene& scene) {
    SceneObject& canvas = UiKit::MakeCanvas(scene, "BadgeCanvas", 5).gameObject();
    // In the HUD's top band, between the pause button and the goal counter.
    SceneObject& badge =
        UiKit::Box(canvas, "AvatarBadge", {0.f, 0.f}, {145.f, GamePlayHud::kTopBandCentre}, {112.f, 56.f});
    UiKit::Paint(badge, Palette::HudBack, false);
    // Measured from the box's left edge, the picture spans 26 ± 23, so 3 to 49, and the name 82 ±
    // 30, so 52 to 112, the box's full width.
    Image& image =
        UiKit::Picture(badge, "AvatarPicture", {0.f, 0.5f}, {26.f, 0.f}, {46.f, 46.f}, Palette::White);
    Text& label = UiKit::Label(badge, "AvatarName", {0.f, 0.5f}, {82.f, 0.f}, {60.f, 52.f}, "", 17);
    label.bold = true;
    label.alignment = TextAnchor::MiddleLeft;
    label.ShrinkToFit();
    // Added last because it needs the picture and label built above.
    auto& show = badge.AddComponent<GamePlayImageShow>();
    show.avatarImage = AvatarPictures::All();
    show.avatar = &image;
    show.avatarName = &label;
}
