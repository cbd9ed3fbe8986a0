#include "scenes/LevelBadge.h"

#include "gameplay/GamePlayImageShow.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/AvatarPictures.h"

void LevelBadge::Place(Scene& scene) {
    SceneObject& canvasObject = scene.CreateObject("BadgeCanvas");
    RectTransform::Of(canvasObject);
    canvasObject.AddComponent<Canvas>().sortingOrder = 5;
    SceneObject& badge = canvasObject.CreateChild("AvatarBadge");
    // Under the pause button, clear of the goal counter and the banner above.
    RectTransform::Of(badge).Place({0.f, 0.f}, {120.f, 222.f}, {200.f, 64.f});
    auto& back = badge.AddComponent<Image>();
    back.color = {0.f, 0.f, 0.f, 0.45f};
    back.raycastTarget = false;
    SceneObject& picture = badge.CreateChild("AvatarPicture");
    RectTransform::Of(picture).Place({0.f, 0.5f}, {34.f, 0.f}, {56.f, 56.f});
    auto& image = picture.AddComponent<Image>();
    image.raycastTarget = false;
    SceneObject& name = badge.CreateChild("AvatarName");
    RectTransform::Of(name).Place({0.f, 0.5f}, {130.f, 0.f}, {128.f, 56.f});
    auto& label = name.AddComponent<Text>();
    label.fontSize = 22;
    label.bold = true;
    label.alignment = TextAnchor::MiddleLeft;
    label.raycastTarget = false;
    auto& show = badge.AddComponent<GamePlayImageShow>();
    show.avatarImage = AvatarPictures::All();
    show.avatar = &image;
    show.avatarName = &label;
}
