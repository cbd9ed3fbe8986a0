/*
 * Builds level objects and cut-scene characters on demand, with the list entries as the cache: an
 * empty entry is filled through its maker, and later calls return what it holds.
 */
#include "gameplay/LevelManager.h"

#include <string>

#include "core/SoundsManager.h"
#include "gameplay/WornKit.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"

void LevelManager::Awake() {
    if (SoundsManager::instance) SoundsManager::instance->GamePlaySounds();
    instance = this;
}

SceneObject* LevelManager::Level(int i) {
    if (i < 0 || i >= static_cast<int>(Levels.size())) return nullptr;
    // A reference to the entry itself, so the assignment below fills the list; with a copy, the
    // level would be built again on the next call.
    Ref<SceneObject>& level = Levels[static_cast<size_t>(i)];
    if (!level && makeLevel) level = makeLevel(i);
    return level.Get();
}

std::vector<Ref<SceneObject>>& LevelManager::PlayersOf(Cut cut) {
    switch (cut) {
        case Cut::Start:
            return StartAnimPlayers;
        case Cut::Complete:
            return CompleteAnimPlayers;
        case Cut::Fail:
            break;
    }
    return FailAnimPlayers;
}

SceneObject* LevelManager::CutScenePlayer(Cut cut) {
    std::vector<Ref<SceneObject>>& players = PlayersOf(cut);
    const int c = WornKit::Of(WornKit::Category::Character, static_cast<int>(players.size()));
    // An empty list lets no index of 0 or more through, so the call ends in the warning below, as
    // it does for an empty entry without a maker.
    if (c < static_cast<int>(players.size())) {
        Ref<SceneObject>& player = players[static_cast<size_t>(c)];
        if (!player && makePlayer) player = makePlayer(cut, c);
        if (player) return player.Get();
    }
    Debug::LogWarning("No cut-scene character " + std::to_string(c) + " to show");
    return nullptr;
}
