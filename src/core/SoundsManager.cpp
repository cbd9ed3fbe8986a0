#include "core/SoundsManager.h"

#include "core/SavedKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

namespace {
void play(const Ref<AudioSource>& s) {
    if (s) s->Play();
}
void pause(const Ref<AudioSource>& s) {
    if (s) s->Pause();
}
void stop(const Ref<AudioSource>& s) {
    if (s) s->Stop();
}
// Shows the switch's off or on mark and stores the setting (1 = off).
void Switch(const Ref<SceneObject>& offMark, const Ref<SceneObject>& onMark, const char* key, bool off) {
    SetActive(offMark, off);
    SetActive(onMark, !off);
    Prefs::SetInt(key, off ? 1 : 0);
}
}  // namespace

void SoundsManager::Awake() {
    instance = this;
    const int sound = Prefs::GetInt(SavedKeys::kSound);
    if (sound == 1)
        soundoff();
    else if (sound == 0)
        soundOn();
    const int click = Prefs::GetInt(SavedKeys::kClickSound);
    if (click == 1)
        soundclickoff();
    else if (click == 0)
        soundclickon();
}

void SoundsManager::ButtonClick() {
    play(buttonSound);
}

void SoundsManager::MainMenuSounds() {
    play(MainMenu);
    pause(GamePlay);
}

void SoundsManager::GamePlaySounds() {
    play(GamePlay);
    pause(MainMenu);
}

void SoundsManager::LevenWin() {
    play(LevelComp);
    stop(LevelFailed);
    stop(GamePlay);
    stop(MainMenu);
}

void SoundsManager::GameOver() {
    play(LevelFailed);
    pause(GamePlay);
    pause(MainMenu);
    pause(LevelComp);
}

void SoundsManager::cheer() {
    play(cheering);
}
void SoundsManager::ballthrow() {
    play(ballthr);
}
void SoundsManager::Swish() {
    play(swish);
}
void SoundsManager::RimHit() {
    play(rimHit);
}
void SoundsManager::BoardHit() {
    play(boardHit);
}
void SoundsManager::FloorBounce() {
    play(floorBounce);
}
void SoundsManager::CashTick() {
    play(cashTick);
}

void SoundsManager::SetGameVolume(float volume) {
    for (const auto* s : {&LevelComp, &LevelFailed, &GamePlay, &MainMenu, &cheering, &ballthr, &swish,
                          &rimHit, &boardHit, &floorBounce, &cashTick})
        if (*s) (*s)->SetVolume(volume);
}

void SoundsManager::soundoff() {
    Switch(soundOff, soundOnn, SavedKeys::kSound, true);
    SetGameVolume(0.f);
}

void SoundsManager::soundOn() {
    Switch(soundOff, soundOnn, SavedKeys::kSound, false);
    SetGameVolume(1.f);
}

void SoundsManager::soundclickoff() {
    Switch(soundClickOff, soundClickOn, SavedKeys::kClickSound, true);
    if (buttonSound) buttonSound->SetVolume(0.f);
}

void SoundsManager::soundclickon() {
    Switch(soundClickOff, soundClickOn, SavedKeys::kClickSound, false);
    if (buttonSound) buttonSound->SetVolume(1.f);
}
