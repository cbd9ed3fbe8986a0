/*
 * Checks the character carousel by building a small panel in a test world, stepping or clicking
 * through it, and reading back labels, button states and stored game keys. The Carousel
 * constructor loads the scene and runs one frame, so the click handlers are in place before a test
 * invokes them. Tests and screen share their state through those keys: the balance, an ownership
 * flag per character and the selected character. A test therefore writes a key first, then steps,
 * clicks or reopens the panel, and looks at the result last.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameConfiguration.h"
#include "customization/CharacterSelection.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace {
// Indexed by character number, both when the scene is filled and when the price label is checked.
constexpr int32_t kPrices[] = {0, 200, 400};

int Cash() {
    return GameConfiguration::GetIntegerGameKeyValue("Cash");
}
void SetCash(int v) {
    GameConfiguration::SetIntegerGameKeyValue("Cash", v);
}
// Writes the flag that marks a character as owned: Own(1) sets "character1" to 1. The test calls
// it before stepping to that character, so that the step finds it already owned.
void Own(int c) {
    GameConfiguration::SetIntegerGameKeyValue("character" + std::to_string(c), 1);
}

// The carousel panel with three characters (the first-run defaults own character 0).
struct Carousel : TestWorld {
    Ref<CharacterSelection> carousel;
    Ref<SceneObject> panel, cashPanel, characters;
    Ref<Text> price, label;
    Ref<Button> left, right, select, buy, next;

    Carousel() {
        Load([&](Scene& s) {
            s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
            panel = &s.CreateObject("CharacterSelection");
            auto& c = panel->AddComponent<CharacterSelection>();
            carousel = &c;
            SceneObject& spot = s.CreateObject("Spot");
            spot.transform().localPosition = {1.f, 0.f, 2.f};
            c.characterTransform = &spot;
            for (int i = 0; i < 3; ++i) {
                SceneObject& model = s.CreateObject("Model" + std::to_string(i));
                model.SetActive(i == 0);
                Character ch;
                ch.model = &model;
                ch.price = kPrices[i];
                c.characters.push_back(ch);
            }
            auto button = [&](const char* name) -> Ref<Button> {
                return &panel->CreateChild(name).AddComponent<Button>();
            };
            left = c.toogleleft = button("Left");
            right = c.toogleright = button("Right");
            // One button fills both fields, next_btn and selected, and carries the label as its
            // child. The label text can still be read while the button is hidden, as the buying
            // test does.
            select = c.next_btn = c.selected = button("Select");
            label = c.selectedtext = &select->gameObject().CreateChild("Label").AddComponent<Text>();
            buy = c.purchase = button("Buy");
            next = c.Next = button("Next");
            price = c.Pricetext = &panel->CreateChild("Price").AddComponent<Text>();
            cashPanel = c.ENOUGHCASHPANEL = &s.CreateObject("NotEnoughCash");
            cashPanel->SetActive(false);
            characters = c.Characters = &s.CreateObject("Characters");
            c.characterselection = panel;
        });
        Frame();  // Start: buttons registered, refreshed
    }
    CharacterSelection& c() { return *carousel; }
    // Tells whether the button's object is switched on, which is separate from interactable: for
    // the selected character the Select button is shown but cannot be pressed.
    bool Shown(const Ref<Button>& b) { return b->gameObject().activeSelf(); }
};
}  // namespace

TEST(CharacterSelectionTest, FreshInstallShowsCharacterZeroSelected) {
    Carousel w;
    EXPECT_EQ(w.label->text, "SELECTED");
    EXPECT_TRUE(w.Shown(w.next));
    EXPECT_TRUE(w.Shown(w.select));
    EXPECT_FALSE(w.select->interactable);
    EXPECT_FALSE(w.Shown(w.buy));
    EXPECT_FALSE(w.c().valSelect());
    EXPECT_EQ(Prefs::GetInt("CarsPrice"), 0);
}

TEST(CharacterSelectionTest, AnOwnedCharacterIsSelectedWithTheSelectButton) {
    Carousel w;
    Own(1);
    w.c().ToggleRight();
    EXPECT_EQ(w.c().shownIndex(), 1);
    EXPECT_EQ(w.label->text, "SELECT");
    EXPECT_TRUE(w.select->interactable);
    EXPECT_FALSE(w.Shown(w.next));
    w.select->onClick.Invoke();
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("SelectedBike"), 1);
    EXPECT_EQ(w.label->text, "SELECTED");
    EXPECT_FALSE(w.select->interactable);
    EXPECT_TRUE(w.Shown(w.next));
    EXPECT_TRUE(w.log().Contains("1"));
}

TEST(CharacterSelectionTest, BuyingNeedsABalanceOfAtLeastThePrice) {
    // A balance of 400 - 0 = 400 must buy the character and leave 0; 400 - 1 = 399 must be
    // refused. The second pass expects character 2 to be unowned again, so it relies on a new
    // Carousel starting from fresh stored values.
    for (const int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        Carousel w;
        w.c().ToggleRight();
        w.c().ToggleRight();
        ASSERT_EQ(w.c().shownIndex(), 2);
        // The case of the label matters: "Select" stands for a character not owned, "SELECT" for
        // one that is owned but not selected.
        EXPECT_EQ(w.label->text, "Select");
        EXPECT_TRUE(w.Shown(w.buy));
        EXPECT_FALSE(w.Shown(w.select));
        EXPECT_EQ(w.price->text, " 400");
        SetCash(400 - shortBy);
        w.buy->onClick.Invoke();
        if (shortBy == 0) {
            EXPECT_EQ(Cash(), 0);
            EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("character2"), 1);
            EXPECT_EQ(w.label->text, "SELECT");
            EXPECT_FALSE(w.cashPanel->activeSelf());
            // Buying does not select.
            EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("SelectedBike"), 0);
        } else {
            EXPECT_EQ(Cash(), 399);
            EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("character2"), 0);
            EXPECT_TRUE(w.cashPanel->activeSelf());
            EXPECT_EQ(w.price->text, " 400");
            // A refused purchase hides the model while the cash panel is up, and OK() brings it
            // back.
            EXPECT_FALSE(w.c().characters[2].model->activeSelf());
            w.c().OK();
            EXPECT_TRUE(w.c().characters[2].model->activeSelf());
        }
    }
}

TEST(CharacterSelectionTest, StepsStopAtBothEndsAndWrapPastTheLast) {
    struct Case {
        const char* steps;  // l and r
        int index;
        bool leftOn, rightOn;
    };
    // From 0, "rll" goes to 1, back to 0 and then stays there with left disabled. "rrr" goes to 1,
    // 2 and then wraps to 0, but its buttons are set as for index 3, so left is on and right is
    // off.
    for (const Case c :
         {Case{"r", 1, true, true}, Case{"rr", 2, true, false}, Case{"rrl", 1, true, true},
          Case{"rll", 0, false, true}, Case{"l", 0, false, true}, Case{"rrr", 0, true, false}}) {
        SCOPED_TRACE(c.steps);
        Carousel w;
        for (const char* s = c.steps; *s; ++s) *s == 'r' ? w.c().ToggleRight() : w.c().ToggleLeft();
        EXPECT_EQ(w.c().shownIndex(), c.index);
        EXPECT_EQ(w.left->interactable, c.leftOn);
        EXPECT_EQ(w.right->interactable, c.rightOn);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.c().characters[i].model->activeSelf(), i == c.index) << i;
        const glm::vec3 at = w.c().characters[c.index].model->transform().position();
        EXPECT_FLOAT_EQ(at.x, 1.f);
        EXPECT_FLOAT_EQ(at.z, 2.f);
        EXPECT_EQ(w.price->text, " " + std::to_string(kPrices[c.index]));
    }
    // The wrap refreshes for the index past the end: character 0 shows the buy button of
    // "character 3", which nobody owns.
    Carousel w;
    for (int i = 0; i < 3; ++i) w.c().ToggleRight();
    EXPECT_EQ(w.label->text, "Select");
    EXPECT_TRUE(w.Shown(w.buy));
}

TEST(CharacterSelectionTest, NextStoresTheShownCharacterAndOpeningRestoresIt) {
    Carousel w;
    w.c().ToggleRight();
    w.next->onClick.Invoke();
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("SelectedBike"), 1);
    EXPECT_FALSE(w.panel->activeSelf());

    Carousel again;
    // Written after the panel has started, so it is Customization() that has to read it and move
    // the carousel.
    GameConfiguration::SetIntegerGameKeyValue("SelectedBike", 2);
    again.c().Customization();
    EXPECT_EQ(again.c().shownIndex(), 2);
    EXPECT_FALSE(again.characters->activeSelf());
    // With three characters 9 is out of range and must fall back to 0. Index 2 is showing at this
    // point, so the 0 cannot be left over from before.
    GameConfiguration::SetIntegerGameKeyValue("SelectedBike", 9);
    again.c().Customization();
    EXPECT_EQ(again.c().shownIndex(), 0);
}
