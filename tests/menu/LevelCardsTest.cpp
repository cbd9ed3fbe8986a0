#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SceneCatalog.h"
#include "scenes/art/IconArt.h"
#include "scenes/menu/LevelSelectionPanel.h"
#include "support/GamePlayWorld.h"

namespace {

// The main menu as the game builds it, with the level selection shown.
struct LevelStrip {
    GamePlayWorld g;

    // A returning player's menu: consent given, profile made, privacy box seen, no reward due.
    void Open() {
        Prefs::SetInt("Consent", 1);
        Prefs::SetInt("Firstshow", 1);
        Prefs::SetInt("Privacy", 1);
        LongLivedObjects::Place(g.engine().scenes().persistentScene(), g.content());
        g.engine().scenes().LoadSceneNow(SceneCatalog::kMainMenu);
        g.world().Frame();
        Find("DailyRewardPanel").SetActive(false);
        Find("LevelSelection").SetActive(true);
        g.world().Frame();
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* o = g.engine().scenes().Find(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    // The stars card `card` (1-based) shows: gold ones first, then empty ones.
    std::string Stars(int card) {
        std::string shown;
        for (int k = 1; k <= 3; ++k) {
            const Image* star = Find("MenuCanvas/LevelSelection/LevelStrip/LevelCards/LevelCard" +
                                     std::to_string(card) + "/Star" + std::to_string(k))
                                    .GetComponent<Image>();
            const std::string& picture = star->sprite->generator;
            shown += picture == IconArt::kStar ? '*' : picture == IconArt::kStarEmpty ? '.' : '?';
        }
        return shown;
    }
};

// A card shows the best stars its level earned, and none before it is won, whatever the save holds.
TEST(LevelCards, ACardShowsTheStarsItsLevelEarnedAndNoneUntilItIsWon) {
    LevelStrip fresh;
    fresh.Open();
    const int cards = static_cast<int>(fresh.g.content().levels().levels.size());
    for (int card = 1; card <= cards; ++card) EXPECT_EQ(fresh.Stars(card), "...") << card;

    LevelStrip played;
    Prefs::SetInt("LevelStars0", 3);
    Prefs::SetInt("LevelStars1", 1);
    Prefs::SetInt("LevelStars2", 2);
    Prefs::SetInt("LevelStars3", 77);  // a tampered save
    Prefs::SetInt("LevelStars4", -2);
    played.Open();
    EXPECT_EQ(played.Stars(1), "***");
    EXPECT_EQ(played.Stars(2), "*..");
    EXPECT_EQ(played.Stars(3), "**.");
    EXPECT_EQ(played.Stars(4), "...");
    EXPECT_EQ(played.Stars(5), "...");
    EXPECT_EQ(played.Stars(6), "...");
    EXPECT_EQ(Prefs::GetInt("LevelStars3"), 77) << "reading keeps the save as it is";
}

// The scrollbar's thumb stays inside its track at both ends, however far the bar is dragged, and
// while it is pressed: the track and the thumb are painted flat, on objects that are no control
// (a pressed control is drawn a little smaller, which would pull the track in under the thumb).
TEST(LevelCards, TheScrollbarThumbStaysInsideItsTrackAtBothEnds) {
    LevelStrip m;
    m.Open();
    SceneObject& barObject = m.Find("MenuCanvas/LevelSelection/LevelScrollbar");
    auto* bar = barObject.GetComponent<Scrollbar>();
    ASSERT_NE(bar, nullptr);
    SceneObject& track = m.Find("MenuCanvas/LevelSelection/LevelScrollbar/LevelScrollbarTrack");
    SceneObject& thumb = m.Find("LevelScrollbarHandle");
    EXPECT_EQ(track.GetComponent<Selectable>(), nullptr);
    EXPECT_EQ(thumb.GetComponent<Selectable>(), nullptr);
    EXPECT_EQ(bar->targetGraphic.Get(), nullptr) << "the thumb is drawn flat, with no control's shadow";
    ASSERT_NE(track.GetComponent<Image>(), nullptr);
    ASSERT_NE(thumb.GetComponent<Image>(), nullptr);

    const auto expectInside = [&](const std::string& when) {
        const UiRect t = RectTransform::Of(track).ScreenRect(), h = RectTransform::Of(thumb).ScreenRect();
        const float in = LevelSelectionPanel::kThumbInset - 0.01f;
        EXPECT_GE(h.x, t.x + in) << when;
        EXPECT_LE(h.xMax(), t.xMax() - in) << when;
        EXPECT_GE(h.y, t.y + in) << when;
        EXPECT_LE(h.yMax(), t.yMax() - in) << when;
        EXPECT_GT(h.width, 0.f) << when;
    };
    const UiRect trackRect = RectTransform::Of(track).ScreenRect();
    EXPECT_EQ(trackRect, RectTransform::Of(barObject).ScreenRect()) << "the track is the bar's whole rect";
    for (const float value : {0.f, 0.5f, 1.f}) {
        bar->SetValue(value);
        expectInside("at " + std::to_string(value));
    }
    // Held on the thumb and dragged far past either end.
    for (const float x : {trackRect.xMax() + 600.f, trackRect.x - 600.f}) {
        const UiRect h = RectTransform::Of(thumb).ScreenRect();
        m.g.engine().input().QueuePointerDown(h.centre());
        m.g.world().Frame();
        EXPECT_TRUE(bar->isPressed()) << "held on the thumb";
        for (int i = 1; i <= 8; ++i) {
            m.g.engine().input().QueuePointerMove(
                {h.centre().x + (x - h.centre().x) * i / 8.f, h.centre().y});
            m.g.world().Frame();
            expectInside("dragged to " + std::to_string(x));
        }
        EXPECT_FLOAT_EQ(bar->value(), x > trackRect.x ? 1.f : 0.f);
        m.g.engine().input().QueuePointerUp({x, h.centre().y});
        m.g.world().Frame();
        expectInside("let go at " + std::to_string(x));
    }
    for (int f = 0; f < 120; ++f) m.g.world().Frame();  // the strip snaps to its card
    expectInside("snapped");
}

}  // namespace
