#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class Image;
class SceneObject;
struct Sprite;
class Text;

// Shows which court the next level is played on and what the indoor court costs. The court is
// the one the level selection hands the level (the plain key "OutDoor": 1 outdoors, missing
// too, since a card pressed before any choice plays the free court; anything else indoors, which
// only a paid press of the indoor button writes). On the mode selection it marks the chosen
// court's button, shows `indoorPrice` (the fee a press takes) while the indoor button can be
// pressed and `indoorShort` (the same fee under a lock) while it cannot, and the balance in
// `balance`; on the level selection it names the court in `courtName` and shows its picture
// (`outdoorSprite` or `indoorSprite`) in `courtPicture`.
// Time: none; it follows the key, the balance and the button each frame, so a paid press shows
// at once. When its panel opens it has `menu` check the indoor price again, so cash earned
// since the menu started (the day's reward) lets the button be pressed.
// Wiring: every field may be empty (each panel sets the ones it has).
// Order: OnEnable, then in Update.
class CourtChoice : public Behaviour {
public:
    static inline const std::string kOutdoorName = "OUTDOOR COURT";
    static inline const std::string kIndoorName = "INDOOR COURT";

    Ref<SceneObject> outdoorMark;
    Ref<SceneObject> indoorMark;
    Ref<Button> indoor;
    Ref<SceneObject> indoorPrice;
    Ref<SceneObject> indoorShort;
    Ref<Text> balance;
    Ref<Text> courtName;
    Ref<Image> courtPicture;
    std::shared_ptr<Sprite> outdoorSprite, indoorSprite;
    Ref<CanvasMainMenu> menu;

    // The court the level will show.
    [[nodiscard]] static bool IsOutdoor();
    // What a press of the indoor button takes, as its label says it: "100 EACH TIME".
    [[nodiscard]] static std::string IndoorFee();

    void OnEnable() override;
    void Update() override;
};
