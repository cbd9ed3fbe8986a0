/*
 * Drives an on-screen text field with simulated taps, text and key presses, and checks what it
 * holds, shows and reports. The fixture builds the field with its label, placeholder and Save
 * button, and logs both of the field's events in order. A test has to tap the field before typing,
 * because text goes only to a focused field. The helpers queue input and then run a frame, since
 * queued input takes effect when the frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

// The middle of the field's box: 70 + 400 / 2 and 260 + 80 / 2.
constexpr glm::vec2 kOnField{270, 300};
// The middle of the Save button, which spans 170 to 370 by 650 to 750. A tap here ends the edit
// and also adds to saves.
constexpr glm::vec2 kElsewhere{270, 700};

// The profile's name box: a field with its label and placeholder, and a Save button beneath.
class NameField : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load([this](Scene& s) {
            Canvas& canvas = MakeCanvas(s, "Canvas");
            SceneObject& o = Box(canvas.gameObject(), "Name", {70, 260, 400, 80});
            o.AddComponent<Image>();
            label = &Box(o, "Text", {0, 0, 400, 80}).AddComponent<Text>();
            hint = &Box(o, "Placeholder", {0, 0, 400, 80}).AddComponent<Text>();
            hint->text = "Enter name...";
            field = &o.AddComponent<InputField>();
            field->textComponent = label;
            field->placeholder = hint;
            MakeButton(canvas.gameObject(), "Save", {170, 650, 200, 100}, saves);
        });
        field->onValueChanged.AddListener([this](std::string t) { changes.push_back(std::move(t)); });
        field->onEndEdit.AddListener([this](std::string t) { ends.push_back(std::move(t)); });
    }
    // One call is one frame of text, and so one change event however many characters it carries.
    void Type(const std::string& text) {
        world.engine().input().QueueText(text);
        world.Frame();
    }
    // Each press gets a frame of its own, so repeated deletions are reported one by one.
    void Backspace(int times = 1) {
        for (int i = 0; i < times; ++i) {
            world.engine().input().QueueKeyDown(KeyCode::Backspace);
            world.Frame();
        }
    }

    UiWorld world;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    int saves = 0;
    std::vector<std::string> changes, ends;
};

TEST_F(NameField, TypingReachesTheFieldOnlyAfterAClickOnIt) {
    // Nothing has focus yet, so this text is dropped rather than kept for later.
    Type("lost");
    EXPECT_EQ(field->text(), "");
    world.Tap(kOnField);
    ASSERT_TRUE(field->isFocused());
    Type("Ace");
    Type(" Baller");
    EXPECT_EQ(field->text(), "Ace Baller");
    EXPECT_EQ(label->text, "Ace Baller");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Ace", "Ace Baller"}));
}

TEST_F(NameField, BackspaceDeletesWholeCharactersAndStopsAtEmpty) {
    world.Tap(kOnField);
    Type("Zoë");
    Backspace();
    EXPECT_EQ(field->text(), "Zo") << "the two bytes of the last letter go together";
    // Only two letters are left, so the third press meets an empty field. It must change nothing
    // and report nothing, which is why changes ends with a single empty string.
    Backspace(3);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled()) << "the placeholder shows again";
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zo", "Z", ""}));
}

TEST_F(NameField, CharacterLimitAndControlCharacters) {
    // A limit of 0 means no limit. The limit counts characters, not bytes: "ÅÄÖ" fits into 3
    // although each letter takes two bytes. Control characters are dropped before counting, so
    // "ab\ncdef" under a limit of 4 gives "abcd".
    const struct {
        int limit;
        std::vector<std::string> typed;
        std::string expected;
    } cases[] = {
        {5, {"Michael"}, "Micha"},
        {5, {"Mic", "hael"}, "Micha"},
        {3, {"ÅÄÖÜ"}, "ÅÄÖ"},
        {0,
         {"a\tb\nc\r",
          "\x7f"
          "d"},
         "abcd"},
        {4, {"ab\ncdef"}, "abcd"},
    };
    for (const auto& c : cases) {
        field->SetText("");
        field->characterLimit = c.limit;
        world.Tap(kOnField);
        for (const auto& t : c.typed) Type(t);
        EXPECT_EQ(field->text(), c.expected) << c.limit << " " << c.typed.front();
        // Ends the edit, so that the next row's tap starts a new one.
        world.Tap(kElsewhere);
    }
    field->characterLimit = 3;
    field->SetText("Jordan");
    EXPECT_EQ(field->text(), "Jor") << "text set by code is cut to the limit too";
}

TEST_F(NameField, TakesOnlyValidUtf8TheFontsCanDraw) {
    // Some literals are split because a hex escape swallows every hex digit after it: \xAF
    // followed directly by b would be read as one number, not as a byte and a letter.
    const struct {
        std::string typed, expected;
    } cases[] = {
        {"Ace\xFE", "Ace"},    // a byte that is never UTF-8
        {"\xC0\xC0Mo", "Mo"},  // lone overlong leads
        {"a\xC0\xAF"
         "b\xE0\x80\xAF",
         "ab"},                                // '/' written overlong in 2 and 3 bytes
        {"x\xED\xA0\x80\xED\xBF\xBFy", "xy"},  // surrogates
        {"\xF4\x90\x80\x80z", "z"},            // above U+10FFFF
        {"cut\xE2\x80", "cut"},                // a character cut off at the end
        {"\x80\xBFok", "ok"},                  // continuation bytes alone
        {"\xC2\x85\xC2\x9F"
         "c1",
         "c1"},                                                // C1 control characters
        {"\xE0\xB8\xAA\xE6\x9D\x8EZo\xC3\xAB", "Zo\xC3\xAB"},  // Thai and CJK: no glyphs
        {"\xF0\x9F\x8F\x80!", "!"},                            // an emoji: no glyph either
    };
    for (const auto& c : cases) {
        field->SetText("");
        world.Tap(kOnField);
        Type(c.typed);
        // Prints the raw bytes as escapes, since many of these inputs would be unreadable in a
        // failure message.
        EXPECT_EQ(field->text(), c.expected) << testing::PrintToString(c.typed);
        world.Tap(kElsewhere);
    }
    // Dropped bytes take no room under the limit.
    field->SetText("");
    field->characterLimit = 3;
    world.Tap(kOnField);
    // Were the four bad bytes counted, they would use up the limit of 3 before the first letter.
    Type(
        "\xFE\xFE\xFE\xFE"
        "abcd");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(NameField, EditEndsOnReturnOrOnAPressElsewhereAndTheSaveButtonStillWorks) {
    world.Tap(kOnField);
    Type("Kobe");
    world.engine().input().QueueKeyDown(KeyCode::Return);
    world.Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Kobe"}));
    Type("x");
    EXPECT_EQ(field->text(), "Kobe");

    world.Tap(kOnField);
    world.Tap(kOnField);  // a second click on the focused field keeps the edit going
    EXPECT_TRUE(field->isFocused());
    Type("!");
    // This is the point 270, 400, between the field's lower edge at 340 and the Save button's top
    // at 650, so saves does not grow.
    world.Tap(kElsewhere + glm::vec2(0, -300));  // empty screen
    EXPECT_FALSE(field->isFocused());
    world.Tap(kOnField);
    world.Tap({270, 700});  // the Save button: the edit ends and the click still counts
    // The last entry repeats the one before it: an edit that changes nothing still reports its
    // end.
    EXPECT_EQ(ends, (std::vector<std::string>{"Kobe", "Kobe!", "Kobe!"}));
    EXPECT_EQ(saves, 1);
}

TEST_F(NameField, NotInteractableFieldTakesNoFocusAndHidingItEndsTheEdit) {
    field->interactable = false;
    world.Tap(kOnField);
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    world.Tap(kOnField);
    Type("Mo");
    // Hiding the object ends the edit at once; the checks below run without another frame.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Mo"}));
}

}  // namespace
