/*
 * Gives GameUI and ChanceCounter access to the levels and cut-scene characters.
 */
#include "gameplay/LevelManager.h"

#include "core/SoundsManager.h"

void LevelManager::Awake() {
    if (SoundsManager::instance) SoundsManager::instance->GamePlaySounds();
    instance = this;
}
