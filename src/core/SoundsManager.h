#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Owns the game's sound sources, plays the cues other screens ask for, and applies the two
// sound settings ("Sound" and "ClickSound": 1 = off, 0 = on) by setting volumes to 0 or 1.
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

    void soundoff();
    void soundOn();
    void soundclickoff();
    void soundclickon();

private:
    void SetGameVolume(float volume);
};
