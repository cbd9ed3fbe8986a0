/*
 * Places the sound rig in a scene and checks each source of SoundsManager against the clip it
 * should hold in the shared SoundBank. Clips are compared by pointer, so an equal copy would fail.
 * A second load then shows that new sources reuse the clips already made.
 */
#include <gtest/gtest.h>

#include "core/SoundsManager.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "scenes/SoundRig.h"
#include "scenes/sound/SoundBank.h"
#include "support/TestWorld.h"

namespace {

TEST(SoundRig, EverySourceGetsItsClipFromTheSharedBankAndOnlyTheMusicLoops) {
    TestWorld world;
    // Neither sound setting applies, so the editor volumes stay as placed.
    Prefs::SetInt("Sound", 2);
    // Both settings are stored before the load, so they are in place when the rig is built.
    Prefs::SetInt("ClickSound", 2);
    world.Load([](Scene& s) { SoundRig::Place(s); });
    const SoundsManager& sm = *SoundsManager::instance;
    const SoundBank& bank = SoundBank::Shared();
    // The rows refer to the manager's own members, so they are used up before the reload replaces
    // it.
    const struct {
        const Ref<AudioSource>& source;
        const std::shared_ptr<const AudioClip>& clip;
        bool loop;
    } cases[] = {
        {sm.buttonSound, bank.click, false}, {sm.MainMenu, bank.menuMusic, true},
        {sm.GamePlay, bank.gameMusic, true}, {sm.LevelComp, bank.win, false},
        {sm.LevelFailed, bank.loss, false},  {sm.cheering, bank.cheer, false},
        {sm.ballthr, bank.ballThrow, false}, {sm.BagZip, bank.zip, false},
    };
    for (const auto& c : cases) {
        // Checked first because the trace line below goes through the source.
        ASSERT_TRUE(c.source);
        SCOPED_TRACE(c.source->gameObject().name);
        EXPECT_EQ(c.source->clip, c.clip) << "the same clip object, not a copy";
        EXPECT_EQ(c.source->loop, c.loop);
        EXPECT_GT(c.source->volume(), 0.f);
        EXPECT_LE(c.source->volume(), 1.f);
        EXPECT_FALSE(c.source->isPlaying()) << "the screens start the sounds";
    }
    EXPECT_LT(sm.MainMenu->volume(), 1.f) << "the music sits under the effects";

    // A reload builds new sources that share the clips made the first time.
    const AudioClip* menuClip = sm.MainMenu->clip.get();
    world.Load([](Scene& s) { SoundRig::Place(s); }, 1);
    // The instance is read again here, as sm still refers to the first load's manager.
    EXPECT_EQ(SoundsManager::instance->MainMenu->clip.get(), menuClip);
}

}  // namespace
