#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Owns the game's sound sources, plays the cues other screens ask for, and applies the two
// sound settings ("Sound" and "ClickSound": 1 = off, 0 = on) by setting volumes to 0 or 1.
// The round's effects (the net's swish, the ring, the board, a bounce, the coins of the win) are
// game sounds: the "Sound" setting silences them with the music and the stingers. A scene
// without them (the menu) leaves them empty and their cues do nothing.
// While the application is paused (a full-screen ad covers the game, or the window is put away)
// every sound of the manager holds: what plays is paused where it is, a cue started meanwhile
// waits paused, and when the game is uncovered each of them goes on, except what the game itself
// paused or stopped in the meantime. A manager created under an ad (a scene loaded behind it)
// starts covered.
class SoundsManager : public Behaviour {
public:
    static inline Ref<SoundsManager> instance;

    Ref<AudioSource> buttonSound;
    Ref<AudioSource> MainMenu;
    Ref<AudioSource> GamePlay;
    Ref<AudioSource> LevelComp;
    Ref<AudioSource> LevelFailed;
    Ref<AudioSource> cheering;
    Ref<AudioSource> ballthr;
    Ref<AudioSource> BagZip;
    // The round's effects; may be empty.
    Ref<AudioSource> swish;
    Ref<AudioSource> rimHit;
    Ref<AudioSource> boardHit;
    Ref<AudioSource> floorBounce;
    Ref<AudioSource> cashTick;
    // The quiet loop under the round's end panels (PanelSound plays it); may be empty.
    Ref<AudioSource> panelLoop;

    Ref<SceneObject> soundOff;
    Ref<SceneObject> soundOnn;
    Ref<SceneObject> soundClickOff;
    Ref<SceneObject> soundClickOn;

    // The references the scene builder must set; the settings' switches may stay empty (the
    // level has no settings panel).
    void DeclareRequired(RequiredRefs& need) const override {
        need("buttonSound", buttonSound);
        need("MainMenu", MainMenu);
        need("GamePlay", GamePlay);
        need("LevelComp", LevelComp);
        need("LevelFailed", LevelFailed);
        need("cheering", cheering);
        need("ballthr", ballthr);
        need("BagZip", BagZip);
    }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void ButtonClick();
    // The button click on the live sound manager, when there is one: what every press plays.
    static void Click();
    void MainMenuSounds();
    void GamePlaySounds();
    void LevenWin();
    void GameOver();
    void cheer();
    void ballthrow();
    // The round's effects: each restarts its source.
    void Swish();
    void RimHit();
    void BoardHit();
    void FloorBounce();
    void CashTick();
    // The loop under the end panels: plays it from its start, or stops it.
    void PanelLoop();
    void StopPanelLoop();

    // Whether the game is covered now (the application is paused), so the sounds hold.
    [[nodiscard]] bool covered() const { return _covered; }

    void soundoff();
    void soundOn();
    void soundclickoff();
    void soundclickon();

private:
    void SetGameVolume(float volume);
    // Plays `s` from its start; under cover it waits paused until the game is uncovered.
    void PlayCue(const Ref<AudioSource>& s);
    // Pauses or stops `s` for the game: it no longer goes on when the cover goes.
    void PauseCue(const Ref<AudioSource>& s);
    void StopCue(const Ref<AudioSource>& s);
    void Cover(bool covered);

    bool _covered = false;
    std::vector<Ref<AudioSource>> _held;  // paused by the cover, to go on after it
};
