#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class Image;
class SceneObject;
struct Sprite;
class Text;

// The places a level is played on.
enum class Court { Outdoor, Indoor };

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
    // Everything that differs between the courts but the models of the place themselves
    // (CourtArt builds those): its values under the saved keys, its names and its light.
    struct Row {
        Court court;
        int outDoor;                     // its value under "OutDoor", which the level plays
        int inDoorBtn;                   // its value under "InDoorBtn", written by a press of its mode button
        std::string_view title;          // on the level selection
        std::string_view intro;          // on the round's opening card
        std::string_view analytics;      // the head of its level events' names
        std::array<int, 3> sky, skyTop;  // the camera's backdrop, 0-255
        const char* lightName;
        glm::vec3 lightEuler, lightColour;
        float lightIntensity;
        glm::vec3 ambient;
    };
    // In the order the level builds them.
    static constexpr std::array<Row, 2> kCourts{{
        {Court::Indoor,
         0,
         1,
         "INDOOR COURT",
         "Indoor arena",
         "Indoor",
         {30, 34, 58},
         {12, 14, 28},
         "ArenaLight",
         {62.f, 20.f, 0.f},
         {1.f, 0.96f, 0.9f},
         0.85f,
         {0.5f, 0.5f, 0.56f}},
        {Court::Outdoor,
         1,
         0,
         "OUTDOOR COURT",
         "Outdoor court",
         "Outdoor",
         {190, 225, 250},
         {70, 140, 225},
         "Sun",
         {48.f, -35.f, 0.f},
         {1.f, 0.95f, 0.85f},
         0.95f,
         {0.5f, 0.56f, 0.66f}},
    }};
    [[nodiscard]] static const Row& Of(Court court);
    // The court stored under "OutDoor" (`whenUnset` if nothing is; a value no court has is the indoor).
    [[nodiscard]] static Court Stored(Court whenUnset);
    // The court whose mode button was pressed last, from "InDoorBtn" (the outdoor one for a value no
    // court has).
    [[nodiscard]] static Court LastPressed();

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

    // The court the level will show: the free one before any choice.
    [[nodiscard]] static bool IsOutdoor() { return Stored(Court::Outdoor) == Court::Outdoor; }
    // What a press of the indoor button takes, as its label says it: "100 EACH TIME".
    [[nodiscard]] static std::string IndoorFee();

    void OnEnable() override;
    void Update() override;
};
