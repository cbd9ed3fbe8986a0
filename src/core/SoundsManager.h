#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Owns the game's sound sources, plays the cues other screens ask for, and applies the two
// sound settings ("Sound" and "ClickSound": 1 = off, 0 = on) by setting volumes to 0 or 1.
// The round's effects (the net's swish, the ring, the board, a bounce, the coins of the win) are
// game sounds: the "Sound" setting silences them with the music and the stingers. A scene
// without them (the menu) leaves them empty and their cues do nothing.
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

    void ButtonClick();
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

    void soundoff();
    void soundOn();
    void soundclickoff();
    void soundclickon();

private:
    void SetGameVolume(float volume);
};
