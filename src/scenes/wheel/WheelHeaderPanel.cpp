/*
 * Builds the strip of the wheel screen that holds the way back and the two balances, and wires it
 * to the controller. Build lays the backing picture first, then the button, then each balance
 * through one shared helper. The controller gets pointers to the parts it uses, while the returned
 * struct keeps just the button.
 */
#include "scenes/wheel/WheelHeaderPanel.h"

#include "core/SoundsManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/wheelkit/SceneButton.h"
#include "rewards/WheelController.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"
#include "scenes/wheel/WheelWidgets.h"

namespace {
using W = WheelWidgets;

// A balance: its pill, its icon and the number the controller writes.
Text& Balance(SceneObject& ui, const char* name, float pillX, float pillWidth, glm::vec2 iconAt,
              glm::vec2 iconSize, const char* picture, float textX, float textWidth) {
    // Positions are box centres: the cash pill at 20 with width 190 spans -75 to 115, its icon -71
    // to -19 and its text -10 to 100, so the number stays clear of the icon.
    const std::string n = name;
    UiKit::Picture(ui, n + "Pill", W::kTop, {pillX, 124.f}, {pillWidth, 56.f}, Palette::WheelPill);
    W::Icon(ui, n + "Icon", iconAt, iconSize, picture);
    Text& text = UiKit::Label(ui, n + "Text", W::kTop, {textX, 124.f}, {textWidth, 50.f}, "0", 30);
    text.bold = true;
    text.alignment = TextAnchor::MiddleLeft;
    text.ShrinkToFit(8);
    return text;
}
}  // namespace

WheelHeaderPanel WheelHeaderPanel::Build(SceneObject& ui, WheelController& wheel) {
    WheelHeaderPanel made;
    UiKit::Picture(ui, "Header", W::kTop, {0.f, 124.f}, {540.f, 80.f}, Palette::WheelHeader);
    SceneButton& menu = W::Button(ui, "MenuButton", {-226.f, 124.f}, {64.f, 64.f}, "", Palette::White);
    menu.GetComponent<Image>()->sprite = Sprite::Generated("MenuButton", IconArt::kHome);
    made.menu = wheel.closeButton = &menu;
    wheel.CloseButtonClickEvent.AddListener(wheel, &WheelController::Menu);
    menu.onClick.AddListener(&SoundsManager::Click);
    wheel.Cash = &Balance(ui, "Cash", 20.f, 190.f, {-45.f, 124.f}, {52.f, 34.f}, IconArt::kCash, 45.f, 110.f);
    wheel.Gold =
        &Balance(ui, "Gold", 190.f, 130.f, {150.f, 124.f}, {40.f, 40.f}, IconArt::kGold, 215.f, 70.f);
    return made;
}
