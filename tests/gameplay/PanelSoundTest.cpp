#include <gtest/gtest.h>

#include <stdexcept>

#include "core/SoundsManager.h"
#include "gameplay/GameUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "support/GamePlayWorld.h"

namespace {

// Throws at `meter` until `panel` of the round shows, letting each ball fly and the round's
// waits run out; a revive offer is declined.
void PlayUntil(GamePlayWorld& game, float meter, const Ref<SceneObject> GameUI::*panel) {
    bool declined = false;
    for (int i = 0; i < 40 * 60; ++i) {
        if (GameUI::instance && (GameUI::instance.Get()->*panel)->activeSelf()) return;
        if (!declined && GameUI::instance && GameUI::instance->revivePanel->activeSelf()) {
            GameUI::instance->Failed();  // no revive
            declined = true;
        }
        if (auto* m = game.meter(); m && m->gameObject().activeInHierarchy())
            game.ThrowAt(meter);
        else
            game.world().Frame();
    }
    throw std::runtime_error("the panel never showed");
}

// The win and the loss panel each open on their stinger; once it has played out a quiet loop
// plays under the panel (the loss panel stops game time: the loop runs on real time) until the
// panel goes. The game's sound setting governs the loop like every other sound.
TEST(PanelSound, TheEndPanelsOpenOnTheirStingerAndAQuietLoopPlaysUnderThem) {
    const struct {
        const char* what;
        float meter;  // a perfect or an early throw each time
        const Ref<SceneObject> GameUI::*panel;
        Ref<AudioSource> SoundsManager::*stinger;
        int soundSetting;
    } cases[] = {
        {"won", 6.5f, &GameUI::levelComplPanel, &SoundsManager::LevelComp, 0},
        {"lost", 2.5f, &GameUI::levelFailPanel, &SoundsManager::LevelFailed, 0},
        {"lost with the sound off", 2.5f, &GameUI::levelFailPanel, &SoundsManager::LevelFailed, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GamePlayWorld game;
        Prefs::SetInt("Sound", c.soundSetting);
        game.Start(0);
        game.WaitForBall();
        PlayUntil(game, c.meter, c.panel);
        SoundsManager& sm = *SoundsManager::instance;
        const AudioSource& stinger = *(sm.*c.stinger);
        const AudioSource& loop = *sm.panelLoop;
        EXPECT_TRUE(stinger.isPlaying()) << "the panel opens on its stinger";
        EXPECT_FALSE(loop.isPlaying());

        game.world().Step(stinger.clip->length() - 0.2);
        EXPECT_FALSE(loop.isPlaying()) << "the loop waits for the stinger";
        game.world().Step(0.4);
        EXPECT_FALSE(stinger.isPlaying());
        EXPECT_TRUE(loop.isPlaying());
        EXPECT_TRUE(loop.loop);
        EXPECT_EQ(loop.volume(), c.soundSetting == 1 ? 0.f : 1.f);
        game.world().Step(loop.clip->length() + 1.0);
        EXPECT_TRUE(loop.isPlaying()) << "round and round while the panel is up";
        EXPECT_EQ(loop.playCount(), 1);

        (GameUI::instance.Get()->*c.panel)->SetActive(false);
        game.world().Frame();
        EXPECT_FALSE(loop.isPlaying()) << "gone with the panel";
        EXPECT_FALSE(loop.isPaused());
    }
}

}  // namespace
