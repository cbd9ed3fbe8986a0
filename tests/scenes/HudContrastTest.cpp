#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/GoalArea.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/OffscreenRendererFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "support/GamePlayWorld.h"

namespace {

constexpr float kEarly = 2.5f, kPerfect = 6.5f, kLate = 11.5f;
// WCAG's least contrast for large text and for the parts of a picture that must be made out.
constexpr double kLeastContrast = 3.0;
// How far from the letters, in screen pixels, "around them" reaches.
constexpr int kAround = 3;

// WCAG relative luminance of an sRGB pixel.
double Luminance(const uint8_t* p) {
    const auto linear = [](uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string PathOf(const SceneObject& o) {
    std::string path = o.name;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

struct Reading {
    std::string label;
    double contrast = 0.0;  // what nine in ten of the pixels around the letters reach at least
    int letters = 0;        // pixels wholly of the letters' colour
};

// The round drawn by the game's renderer into an offscreen 540x960 frame, one reference pixel a
// screen pixel. The fixture's own UI world stays empty: the round is the game's world.
class HudContrastTest : public OffscreenRendererFixture {
protected:
    Screenshot Draw(GamePlayWorld& game) {
        _renderer->Render(game.engine());
        return _renderer->Capture();
    }

    // Where the label's letters are: the frame drawn again with the letters in another colour
    // tells them from everything else (an outline, a plate, the court). The letters' luminance
    // is set against each pixel within kAround of them that the letters do not touch at all.
    Reading Measure(GamePlayWorld& game, Text& label) {
        const Screenshot shown = Draw(game);
        const glm::vec4 colour = label.color;
        glm::vec4 probe = colour;
        for (int c = 0; c < 3; ++c) probe[c] = colour[c] < 0.5f ? 1.f : 0.f;
        label.color = probe;
        const Screenshot other = Draw(game);
        label.color = colour;
        const int w = shown.width, h = shown.height;
        std::vector<float> cover(static_cast<size_t>(w) * h, 0.f);
        float full = 0.f;
        for (int c = 0; c < 3; ++c) full = std::max(full, std::fabs(probe[c] - colour[c]) * 255.f);
        for (size_t i = 0; i < cover.size(); ++i) {
            float d = 0.f;
            for (int c = 0; c < 3; ++c)
                d = std::max(d, std::fabs(float(shown.pixels[i * 4 + c]) - float(other.pixels[i * 4 + c])));
            cover[i] = d / full;
        }
        Reading r{PathOf(label.gameObject())};
        double letters = 0.0;
        std::vector<bool> near(cover.size(), false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (cover[size_t(y) * w + x] < 0.9f) continue;
                ++r.letters;
                letters += Luminance(&shown.pixels[(size_t(y) * w + x) * 4]);
                for (int dy = -kAround; dy <= kAround; ++dy)
                    for (int dx = -kAround; dx <= kAround; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h) near[size_t(ny) * w + nx] = true;
                    }
            }
        if (r.letters == 0) return r;
        letters /= r.letters;
        std::vector<double> around;
        for (size_t i = 0; i < cover.size(); ++i)
            if (near[i] && cover[i] < 0.02f)
                around.push_back(Contrast(letters, Luminance(&shown.pixels[i * 4])));
        if (around.empty()) return r;
        std::sort(around.begin(), around.end());
        r.contrast = around[around.size() / 10];
        return r;
    }

    // Every label the round shows now, but those already read.
    void ReadShownLabels(GamePlayWorld& game, std::set<std::string>& read, std::vector<Reading>& into) {
        std::vector<Ref<Text>> labels;
        for (Canvas* canvas : UiTree::CanvasesBottomToTop(game.engine().scenes()))
            UiTree::ForEachInDrawOrder(*canvas, [&](SceneObject& o, const UiFrame&, const UiRect&) {
                auto* t = o.GetComponent<Text>();
                if (t && t->enabled() && !t->text.empty() && t->color.a > 0.f) labels.emplace_back(*t);
            });
        for (const Ref<Text>& t : labels) {
            const std::string path = PathOf(t->gameObject());
            if (!read.insert(path).second) continue;
            into.push_back(Measure(game, *t));
        }
    }
};

// On every level and both courts, each label of the round's HUD reads against what is drawn
// around it: the counters, the cash and the first round's hint while a ball waits, the grade of
// an early, a late and a perfect throw, and the goal's "+1" over the ring.
TEST_F(HudContrastTest, EveryHudLabelStandsOutFromWhatIsAroundIt) {
    GamePlayWorld probe;
    const int levels = static_cast<int>(probe.content().levels().levels.size());
    std::ostringstream table;
    for (int level = 0; level < levels; ++level)
        for (int outdoor : {0, 1}) {
            const std::string where =
                "level " + std::to_string(level + 1) + (outdoor ? " outdoor" : " indoor");
            SCOPED_TRACE(where);
            GamePlayWorld game;
            Prefs::SetInt("OutDoor", outdoor);
            Prefs::SetString("avatarName", "Jordan");
            game.Start(level);
            game.WaitForBall();
            game.world().Frames(2);
            std::set<std::string> read;
            std::vector<Reading> readings;
            ReadShownLabels(game, read, readings);
            for (float grade : {kEarly, kLate, kPerfect}) {
                game.ThrowAt(grade);
                game.world().Step(0.3);  // the grade has popped in
                ReadShownLabels(game, read, readings);
                if (grade == kPerfect) break;
                game.WaitForBall();
            }
            for (int f = 0; f < 240 && GoalArea::instance->score() < 1; ++f) game.world().Frame();
            ASSERT_EQ(GoalArea::instance->score(), 1) << "the perfect throw scores";
            game.world().Step(0.25);  // the "+1" has popped in
            ReadShownLabels(game, read, readings);

            for (const std::string must :
                 {"Perfect", "Early", "Late", "GoalPop", "ChanceText", "Score", "Target", "Amount", "Hint"})
                EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                        [&](const Reading& r) {
                                            return r.label.size() >= must.size() &&
                                                   r.label.compare(r.label.size() - must.size(), must.size(),
                                                                   must) == 0;
                                        }))
                    << must << " was not read";
            for (const Reading& r : readings) {
                table << where << "  " << r.label << "  " << r.contrast << "\n";
                EXPECT_GT(r.letters, 20) << r.label << ": no letters drawn in its colour";
                EXPECT_GE(r.contrast, kLeastContrast) << r.label;
            }
        }
    RecordProperty("contrast", table.str());  // every reading, in the XML report
}

}  // namespace
