#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Holds the levels of the shooting scene as inactive level objects (indexed by "Levels") and the
// characters of the start, win and loss cut-scenes (one per character of the shop). Only what is
// played is built: the scene builder makes the level it expects to be played and the worn
// character (WornKit) of each cut-scene, and leaves here how to make the others; Level() and
// CutScenePlayer() make one the first time it is asked for, so a load costs the same whatever
// the number of levels and characters.
// Wiring: the builder sizes the four lists (one entry per level, per character; an entry stays
// empty until built) and sets both makers. A list filled in advance needs no maker.
class LevelManager : public Behaviour {
public:
    enum class Cut { Start, Complete, Fail };

    static inline Ref<LevelManager> instance;

    std::vector<Ref<SceneObject>> Levels;
    std::vector<Ref<SceneObject>> StartAnimPlayers;
    std::vector<Ref<SceneObject>> CompleteAnimPlayers;
    std::vector<Ref<SceneObject>> FailAnimPlayers;
    // Make level i's object, inactive; make character c of a cut-scene, hidden.
    std::function<SceneObject&(int level)> makeLevel;
    std::function<SceneObject&(Cut cut, int character)> makePlayer;

    // Level i, made the first time it is asked for; nullptr outside the levels.
    SceneObject* Level(int i);
    // The worn character of a cut-scene, made the first time it is asked for; nullptr when the
    // cut-scene has no characters (with a warning).
    SceneObject* CutScenePlayer(Cut cut);
    // The list of a cut-scene's characters.
    [[nodiscard]] std::vector<Ref<SceneObject>>& PlayersOf(Cut cut);

    // Switches to the gameplay music, then publishes itself.
    void Awake() override;
};
