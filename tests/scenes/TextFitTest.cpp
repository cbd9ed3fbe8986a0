#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/TextMeasure.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SceneCatalog.h"
#include "support/GamePlayWorld.h"

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

// The labels that show what a player typed or earned, each with every value the game can hold.
struct Label {
    const char* name;
    bool amount;  // an amount is always shown whole: a cut number would be a wrong number
};
constexpr Label kMenuLabels[] = {
    {"UserNameText", false}, {"NameText", false}, {"CashText", true}, {"GoldText", true}};
constexpr Label kLevelLabels[] = {{"AvatarName", false}, {"Amount", true}};
constexpr Label kWheelLabels[] = {{"CashText", true}, {"GoldText", true}};

std::vector<std::string> Names() {
    return {"Jordan",
            std::string(16, 'W'),  // the name field's own limit, in the widest letter
            "\xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4",
            [] {
                std::string s;
                for (int i = 0; i < 250; ++i) s += "Ab";
                return s;
            }(),                                                            // a tampered name
            std::string(100000, 'M'),                                       // and a far longer one
            "\xE0\xB8\xAA\xE0\xB8\xA1\xFE\xE6\x9D\x8E\xC0\xC0Zo\xC3\xAB"};  // no glyphs, bad bytes
}
// The last two are the ends of a signed 32-bit integer; the negative one is the longest text here,
// 11 characters.
const std::vector<std::string> kAmounts{"0", "9999", "99999", "2147483647", "-2147483648"};

// The line the UI pass draws for a label in a window `scale` times the reference layout.
TextMeasure::Line Laid(TextMeasure& measure, const Text& t, const UiRect& r, float scale) {
    // Font sizes become whole pixels and never drop below 1: size 10 at scale 0.75 is 7.5, which
    // lround makes 8.
    const auto px = [scale](float v) { return std::max(1, int(std::lround(v * scale))); };
    // The minimum is capped at the font size, so FitLine never gets a minimum above its starting
    // size. The box is floored rather than rounded: a width of 101 at scale 0.75 is 75.75 and goes
    // in as 75, so the fit cannot count on a pixel the box does not fully have.
    return measure.FitLine(t.text, px(float(t.fontSize)), px(float(std::min(t.minFontSize, t.fontSize))),
                           t.bold, int(std::floor(r.width * scale)), int(std::floor(r.height * scale)));
}

void ExpectEveryValueInsideItsBox(GamePlayWorld& g, const Label* begin, const Label* end) {
    TextMeasure measure;
    ASSERT_NE(measure.Font(20, false), nullptr) << "the DejaVu fonts are needed";
    for (const Label* label = begin; label != end; ++label) {
        SCOPED_TRACE(label->name);
        SceneObject* o = g.engine().scenes().Find(label->name);
        // A failed ASSERT leaves this whole helper, so one missing label also ends the checks of
        // the labels after it.
        ASSERT_NE(o, nullptr);
        Text* t = o->GetComponent<Text>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->overflow, Text::Overflow::Shrink) << "a wrapped value leaves its box";
        const UiRect box = UiTree::FrameOf(*o).screenRect();
        // Both branches end up as one temporary vector, which the range-for keeps alive until the
        // loop is done.
        for (const std::string& value : label->amount ? kAmounts : Names()) {
            // The trace is cut to 40 bytes because the longest name has 100000.
            SCOPED_TRACE(value.substr(0, 40));
            t->text = value;
            for (float scale : {1.f, 2.f, 0.75f}) {
                const TextMeasure::Line line = Laid(measure, *t, box, scale);
                // An empty line would fit in any box, so the size checks below could not catch a
                // value that vanished.
                EXPECT_FALSE(line.text.empty()) << scale;
                EXPECT_LE(measure.Width(line.text, line.pixelSize, t->bold), box.width * scale) << scale;
                EXPECT_LE(measure.Height(line.pixelSize, t->bold), box.height * scale) << scale;
                if (label->amount) {
                    EXPECT_EQ(line.text, value) << scale;
                }
                if (value == "Jordan") {
                    EXPECT_EQ(line.text, value) << scale << ": an ordinary name is shown whole";
                }
            }
        }
    }
}

TEST(TextFit, EveryNameAndAmountOfTheMenuStaysInsideItsBox) {
    GamePlayWorld g;
    LongLivedObjects::Place(g.engine().scenes().persistentScene(), g.content());
    g.engine().scenes().LoadSceneNow(SceneCatalog::kMainMenu);
    g.world().Frame();
    ExpectEveryValueInsideItsBox(g, std::begin(kMenuLabels), std::end(kMenuLabels));
}

TEST(TextFit, EveryNameAndAmountOfTheLevelStaysInsideItsBox) {
    GamePlayWorld g;
    // Start places the long-lived objects itself, so this test has no Place call of its own.
    g.Start(0);
    g.world().Frame();
    ExpectEveryValueInsideItsBox(g, std::begin(kLevelLabels), std::end(kLevelLabels));
}

TEST(TextFit, EveryAmountOfTheWheelStaysInsideItsBox) {
    GamePlayWorld g;
    LongLivedObjects::Place(g.engine().scenes().persistentScene(), g.content());
    g.engine().scenes().LoadSceneNow(SceneCatalog::kSpinWheel);
    g.world().Frame();
    ExpectEveryValueInsideItsBox(g, std::begin(kWheelLabels), std::end(kWheelLabels));
}

}  // namespace

namespace {

// The labels that pop in with an animation: the renderer lays each one out at its final size and
// draws it scaled, so each must fit its box on one line at that size (a wrapped "+20" over "0"
// is what a label laid out in its growing box showed).
TEST(TextFit, ThePopInLabelsFitOnOneLineAtTheirFinalSize) {
    GamePlayWorld g;
    LongLivedObjects::Place(g.engine().scenes().persistentScene(), g.content());
    g.engine().scenes().LoadSceneNow(SceneCatalog::kMainMenu);
    g.world().Frame();
    TextMeasure measure;
    ASSERT_NE(measure.Font(20, false), nullptr) << "the DejaVu fonts are needed";
    for (const char* path : {"BagRewardButton/BagPrize", "BagCashButton/Caption"}) {
        SCOPED_TRACE(path);
        SceneObject* o = nullptr;
        for (Text* label : g.engine().scenes().FindObjectsOfType<Text>(true)) {
            SceneObject& candidate = label->gameObject();
            if (candidate.parent() && candidate.parent()->name + "/" + candidate.name == path) o = &candidate;
        }
        ASSERT_NE(o, nullptr);
        const Text& t = *o->GetComponent<Text>();
        EXPECT_FALSE(t.text.empty());
        // Its box at the end of the pop-in (the animated scale back at 1).
        o->parent()->transform().localScale = {1.f, 1.f, 1.f};
        const UiRect box = UiTree::FrameOf(*o).screenRect();
        for (float scale : {1.f, 2.f, 0.75f}) {
            const int px = std::max(1, int(std::lround(float(t.fontSize) * scale)));
            EXPECT_LE(measure.Width(t.text, px, t.bold), box.width * scale) << scale;
            EXPECT_LE(measure.Height(px, t.bold), box.height * scale) << scale;
        }
    }
}

}  // namespace
