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
    SetActive(soundOff, true);
    SetActive(soundOnn, false);
    Prefs::SetInt(SavedKeys::kSound, 1);
    SetGameVolume(0.f);
}

void SoundsManager::soundOn() {
    SetActive(soundOff, false);
    SetActive(soundOnn, true);
    Prefs::SetInt(SavedKeys::kSound, 0);
    SetGameVolume(1.f);
}

void SoundsManager::soundclickoff() {
    SetActive(soundClickOff, true);
    SetActive(soundClickOn, false);
    Prefs::SetInt(SavedKeys::kClickSound, 1);
    if (buttonSound) buttonSound->SetVolume(0.f);
}

void SoundsManager::soundclickon() {
    SetActive(soundClickOff, false);
    SetActive(soundClickOn, true);
    Prefs::SetInt(SavedKeys::kClickSound, 0);
    if (buttonSound) buttonSound->SetVolume(1.f);
}
