/*
 * Sends every cue through PlayCue, PauseCue or StopCue, so that `_held`, the list of sources
 * waiting for the end of a cover, stays in step with what the game asked for. Cover fills that
 * list when the application pauses and empties it on resume; the three helpers add to it or take
 * from it in between. The settings act on volume alone, so a silenced source keeps running and is
 * heard from where it has got to once its setting is turned on.
 */
#include "core/SoundsManager.h"

#include <algorithm>

#include "core/SavedKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

namespace {
// Shows the switch's off or on mark and stores the setting (1 = off).
void Switch(const Ref<SceneObject>& offMark, const Ref<SceneObject>& onMark, const char* key, bool off) {
    SetActive(offMark, off);
    SetActive(onMark, !off);
    Prefs::SetInt(key, off ? 1 : 0);
}
}  // namespace

void SoundsManager::Awake() {
    // The manager that awakes last takes over the static reference that Click uses.
    instance = this;
    _covered = Engine::HasCurrent() && Engine::Current().applicationPaused();
    // A stored value other than 0 or 1 leaves marks and volumes as the scene set them.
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

void SoundsManager::PlayCue(const Ref<AudioSource>& s) {
    if (!s) return;
    s->Play();
    // Play has to come before Pause, because uncovering resumes only a paused source. A cue played
    // twice under one cover is entered in `_held` once.
    if (!_covered) return;
    s->Pause();
    if (std::find(_held.begin(), _held.end(), s) == _held.end()) _held.push_back(s);
}

void SoundsManager::PauseCue(const Ref<AudioSource>& s) {
    if (!s) return;
    // Paused by the game, it stays paused when the cover goes.
    std::erase(_held, s);
    s->Pause();
}

void SoundsManager::StopCue(const Ref<AudioSource>& s) {
    if (!s) return;
    std::erase(_held, s);
    s->Stop();
}

void SoundsManager::OnApplicationPause(bool paused) {
    Cover(paused);
}

void SoundsManager::Cover(bool covered) {
    // A repeated event changes nothing, for instance a pause event arriving after Awake found the
    // game covered.
    if (covered == _covered) return;
    _covered = covered;
    if (covered) {
        for (const auto* s :
             {&buttonSound, &MainMenu, &GamePlay, &LevelComp, &LevelFailed, &cheering, &ballthr, &BagZip,
              &swish, &rimHit, &boardHit, &floorBounce, &cashTick, &panelLoop})
            if (*s && (*s)->isPlaying()) {
                (*s)->Pause();
                // No check for duplicates is needed: `_held` is empty when a cover begins, since
                // uncovering clears it and PlayCue adds to it only under cover.
                _held.push_back(*s);
            }
        return;
    }
    // UnPause goes on only from a pause: a source the game stopped or restarted meanwhile is left.
    for (const Ref<AudioSource>& s : _held)
        if (s) s->UnPause();
    _held.clear();
}

void SoundsManager::ButtonClick() {
    PlayCue(buttonSound);
}

void SoundsManager::Click() {
    if (SoundsManager* sm = instance.Get()) sm->ButtonClick();
}

void SoundsManager::MainMenuSounds() {
    PlayCue(MainMenu);
    PauseCue(GamePlay);
}

void SoundsManager::GamePlaySounds() {
    PlayCue(GamePlay);
    PauseCue(MainMenu);
}

void SoundsManager::LevenWin() {
    PlayCue(LevelComp);
    StopCue(LevelFailed);
    StopCue(GamePlay);
    StopCue(MainMenu);
}

void SoundsManager::GameOver() {
    PlayCue(LevelFailed);
    PauseCue(GamePlay);
    PauseCue(MainMenu);
    PauseCue(LevelComp);
}

void SoundsManager::cheer() {
    PlayCue(cheering);
}
void SoundsManager::ballthrow() {
    PlayCue(ballthr);
}
void SoundsManager::Swish() {
    PlayCue(swish);
}
void SoundsManager::RimHit() {
    PlayCue(rimHit);
}
void SoundsManager::BoardHit() {
    PlayCue(boardHit);
}
void SoundsManager::FloorBounce() {
    PlayCue(floorBounce);
}
void SoundsManager::CashTick() {
    PlayCue(cashTick);
}
void SoundsManager::PanelLoop() {
    PlayCue(panelLoop);
}
void SoundsManager::StopPanelLoop() {
    StopCue(panelLoop);
}

void SoundsManager::SetGameVolume(float volume) {
    // The button's source is not in this list: its volume follows the click setting alone.
    for (const auto* s : {&LevelComp, &LevelFailed, &GamePlay, &MainMenu, &cheering, &ballthr, &swish,
                          &rimHit, &boardHit, &floorBounce, &cashTick, &panelLoop})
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
