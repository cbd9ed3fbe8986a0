/*
 * Stages the opening of a round, then keeps `Chance` and the ball icons in step. Start hands over
 * to a routine that swaps the shooter rig and the canvas for the cut-scene and back. From then on
 * each throw calls ChanceDecrease, and the launcher reads `Chance` right after it.
 */
#include "gameplay/ChanceCounter.h"

#include <string>

#include "gameplay/CutSceneSkip.h"
#include "gameplay/LevelManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ChanceCounter::OnEnable() {
    instance = this;
    BallChance();
}

// Bounded by both counts: with `fixedNum` 5 and 3 icons, 3 are shown.
void ChanceCounter::BallChance() {
    for (int i = 0; i < fixedNum && i < static_cast<int>(Ballpng.size()); ++i) SetActive(Ballpng[i], true);
}

void ChanceCounter::Start() {
    if (ChanceText) ChanceText->text = std::to_string(Chance);
    if (fixedText) fixedText->text = "/" + std::to_string(fixedNum);
    if (shooterPrefab) {
        if (shootPoint) {
            shooterPrefab->transform().SetPosition(shootPoint->transform().position());
            shooterPrefab->transform().SetRotation(shootPoint->transform().rotation());
        }
        shooterPrefab->SetActive(false);
    }
    StartRoutine(OpeningCutScene());
}

Routine ChanceCounter::OpeningCutScene() {
    SetActive(shooterPrefab, false);
    SetActive(Canvas, false);
    SetActive(StartCutscne, true);
    if (LevelManager::instance)
        if (SceneObject* player = LevelManager::instance->CutScenePlayer(LevelManager::Cut::Start))
            player->SetActive(true);
    co_await CutSceneSkip::Wait(StartCutscne.Get(), kOpeningCutSceneSeconds);
    SetActive(StartCutscne, false);
    SetActive(shooterPrefab, true);
    SetActive(Canvas, true);
}

void ChanceCounter::ChanceDecrease() {
    // Lowered first, so the new count is also the index of the icon to empty: from 5 to 4 clears
    // the mark of icon 4, the fifth.
    Chance = Chance - 1;
    // A revive can grant more balls than there are icons; those balls simply have no icon.
    if (Chance >= 0 && Chance < static_cast<int>(Ballpng.size()) && Ballpng[Chance])
        if (SceneObject* mark = Ballpng[Chance]->GetChild(0)) mark->SetActive(false);
    if (ChanceText) ChanceText->text = std::to_string(Chance);
}

void ChanceCounter::GrantBalls(int balls) {
    Chance += balls;
    for (size_t i = 0; i < Ballpng.size(); ++i) {
        SceneObject* icon = Ballpng[i].Get();
        if (!icon) continue;
        // Granting 2 with 5 icons turns on 0 and 1 and turns off 2 to 4.
        const bool available = static_cast<int>(i) < balls;
        if (auto* image = icon->GetComponent<Image>()) image->SetEnabled(available);
        if (SceneObject* mark = icon->GetChild(0)) mark->SetActive(available);
    }
}
