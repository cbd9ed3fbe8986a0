#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class Image;
class SceneObject;
struct Sprite;
class Text;

// The places a level is played on.
enum class Court { Outdoor, Indoor };

// Shows which court the next level is played on and what the courts with a fee cost, and is the
// only reader and writer of the court keys. The court is the one the level selection hands the
// level (the plain key "OutDoor": 1 outdoors, missing too, since a card pressed before any choice
// plays the free court; anything else indoors, which only a paid press of the indoor button
// writes). On the mode selection it marks the chosen court's frame (`courts[i].chosen`), shows a
// fee court's `price` line while its button can be pressed and its `shortOf` line (the same fee
// under a lock) while it cannot, and the balance in `balance`; on the level selection it names
// the court in `courtName` and shows its picture (`pictures[i]`) in `courtPicture`.
// Time: none; it follows the key, the balance and the buttons each frame, so a paid press shows
// at once. When its panel opens it checks the fees again, so cash earned since the menu started
// (the day's reward) lets a button be pressed.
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
    // Its button on the mode selection: objects "<object>Button", "<object>Chosen", ...; a court
    // with a fee takes it on every paid press and is pressable while the balance covers it.
    struct ModeButton {
        const char* object;
        const char* caption;
        const char* picture;  // the generated picture on its button and on the level selection
        int place;            // from the left
        int fee;              // 0: free
    };
    struct Row {
        Court court;
        int outDoor;    // under "OutDoor", which the level plays
        int inDoor;     // under "InDoor", written with it
        int inDoorBtn;  // under "InDoorBtn", written by a press of its mode button
        Names names;
        Look look;
        ModeButton button;
    };
    // In the order the level builds them.
    static constexpr std::array<Row, 2> kCourts{{
        {.court = Court::Indoor,
         .outDoor = 0,
         .inDoor = 1,
         .inDoorBtn = 1,
         .names = {"INDOOR COURT", "Indoor arena", "Indoor"},
         .look = {.sky = {30, 34, 58},
                  .skyTop = {12, 14, 28},
                  .lightName = "ArenaLight",
                  .lightEuler = {62.f, 20.f, 0.f},
                  .lightColour = {1.f, 0.96f, 0.9f},
                  .lightIntensity = 0.85f,
                  .ambient = {0.5f, 0.5f, 0.56f}},
         .button = {.object = "Indoor",
                    .caption = "INDOOR",
                    .picture = "icon/court-indoor",
                    .place = 1,
                    .fee = 100}},
        {.court = Court::Outdoor,
         .outDoor = 1,
         .inDoor = 0,
         .inDoorBtn = 0,
         .names = {"OUTDOOR COURT", "Outdoor court", "Outdoor"},
         .look = {.sky = {190, 225, 250},
                  .skyTop = {70, 140, 225},
                  .lightName = "Sun",
                  .lightEuler = {48.f, -35.f, 0.f},
                  .lightColour = {1.f, 0.95f, 0.85f},
                  .lightIntensity = 0.95f,
                  .ambient = {0.5f, 0.56f, 0.66f}},
         .button = {.object = "Outdoor",
                    .caption = "OUTDOOR",
                    .picture = "icon/court-outdoor",
                    .place = 0,
                    .fee = 0}},
    }};
    [[nodiscard]] static constexpr const Row& Of(Court court) {
        for (const Row& row : kCourts)
            if (row.court == court) return row;
        return kCourts.front();
    }
    // The court stored under "OutDoor" (`whenUnset` if nothing is; a value no court has is the indoor).
    [[nodiscard]] static Court Stored(Court whenUnset);
    // The court whose mode button was pressed last, from "InDoorBtn" (the outdoor one for a value no
    // court has).
    [[nodiscard]] static Court LastPressed();
    // Whether any court was stored under "OutDoor".
    [[nodiscard]] static bool Chosen();
    // The only writers of the court keys: `court` becomes the one the level plays ("OutDoor",
    // "InDoor"), and the one whose mode button was pressed last ("InDoorBtn").
    static void Store(Court court);
    static void StorePressed(Court court);
    // The court chosen before any choice: the first free one.
    [[nodiscard]] static Court Free();
    // Where the row of `court` stands in kCourts (the level's places follow that order).
    [[nodiscard]] static size_t IndexOf(Court court);

    // Per row of kCourts, in its order: the mode selection's gold frame, and for a court with a
    // fee its button and the two fee lines.
    struct Marks {
        Ref<SceneObject> chosen;
        Ref<Button> button;
        Ref<SceneObject> price;
        Ref<SceneObject> shortOf;
    };
    std::array<Marks, kCourts.size()> courts;
    Ref<Text> balance;
    Ref<Text> courtName;
    Ref<Image> courtPicture;
    std::array<std::shared_ptr<Sprite>, kCourts.size()> pictures;  // per row, for courtPicture

    // The court the level will show: the free one before any choice.
    [[nodiscard]] static bool IsOutdoor() { return Stored(Court::Outdoor) == Court::Outdoor; }
    // What a press of a court's button takes, as its label says it: "100 EACH TIME".
    [[nodiscard]] static std::string FeeLabel(Court court);
    // Each court button with a fee can be pressed while the balance covers the fee.
    void CheckPrices();

    void OnEnable() override;
    void Update() override;
};
