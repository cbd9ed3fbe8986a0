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
    // (CourtArt builds those): its values under the saved keys, its names and its look.
    struct Names {
        std::string_view title;      // on the level selection
        std::string_view intro;      // on the round's opening card
        std::string_view analytics;  // the head of its level events' names
    };
    struct Look {
        std::array<int, 3> sky, skyTop;  // the camera's backdrop (0-255), low and high
        const char* lightName;           // a directional light with a matching ambient
        glm::vec3 lightEuler, lightColour;
        float lightIntensity;
        glm::vec3 ambient;
    };
    struct Row {
        Court court;
        int outDoor;    // under "OutDoor", which the level plays
        int inDoorBtn;  // under "InDoorBtn", written by a press of its mode button
        Names names;
        Look look;
    };
    // In the order the level builds them.
    static constexpr std::array<Row, 2> kCourts{{
        {.court = Court::Indoor,
         .outDoor = 0,
         .inDoorBtn = 1,
         .names = {"INDOOR COURT", "Indoor arena", "Indoor"},
         .look = {.sky = {30, 34, 58},
                  .skyTop = {12, 14, 28},
                  .lightName = "ArenaLight",
                  .lightEuler = {62.f, 20.f, 0.f},
                  .lightColour = {1.f, 0.96f, 0.9f},
                  .lightIntensity = 0.85f,
                  .ambient = {0.5f, 0.5f, 0.56f}}},
        {.court = Court::Outdoor,
         .outDoor = 1,
         .inDoorBtn = 0,
         .names = {"OUTDOOR COURT", "Outdoor court", "Outdoor"},
         .look = {.sky = {190, 225, 250},
                  .skyTop = {70, 140, 225},
                  .lightName = "Sun",
                  .lightEuler = {48.f, -35.f, 0.f},
                  .lightColour = {1.f, 0.95f, 0.85f},
                  .lightIntensity = 0.95f,
                  .ambient = {0.5f, 0.56f, 0.66f}}},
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
