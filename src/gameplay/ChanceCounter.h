#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;
class Text;

// The balls of one level: it sets the round up when its level object is activated (labels,
// ball icons, the shooter rig at the level's shoot point, the 10 s opening cut-scene on real
// time), takes one ball per throw and grants balls on a revive. It alone writes its icons.
// Time: the opening cut-scene waits in real time, so a pause does not lengthen it; a tap after
// its first second ends it (CutSceneSkip).
// Wiring: `fixedText`, `Ballpng`, `shootPoint`, `Canvas` and the three cut-scenes are set by the
// scene builder; `ChanceText` and `shooterPrefab` may be empty.
// Order: OnEnable publishes `instance` and shows the icons; Start writes the labels, parks the
// shooter rig and begins the cut-scene.
class ChanceCounter : public Behaviour {
public:
    static inline Ref<ChanceCounter> instance;

    static constexpr double kOpeningCutSceneSeconds = 10.0;

    Ref<Text> ChanceText;  // may be empty
    Ref<Text> fixedText;
    int fixedNum = 0;  // balls the level grants
    int Chance = 0;    // balls left
    // One icon per ball; each has an image and a first child, the mark of a ball still to throw.
    std::vector<Ref<SceneObject>> Ballpng;
    int toPot = 0;                   // goals the level demands
    Ref<SceneObject> shooterPrefab;  // may be empty
    Ref<SceneObject> shootPoint;
    Ref<SceneObject> Canvas;
    Ref<SceneObject> StartCutscne;
    Ref<SceneObject> CompleteCutscne;
    Ref<SceneObject> FailCutscne;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("fixedText", fixedText);
        need("Ballpng", Ballpng);
        need("shootPoint", shootPoint);
        need("Canvas", Canvas);
        need("StartCutscne", StartCutscne);
        need("CompleteCutscne", CompleteCutscne);
        need("FailCutscne", FailCutscne);
    }

    void OnEnable() override;
    void Start() override;

    // Takes one ball: empties the icon of the ball just used (from the highest index down).
    void ChanceDecrease();
    // Shows the first fixedNum ball icons.
    void BallChance();
    // Adds `balls` to Chance, given once the balls have run out (the revive): icons 0 to
    // balls - 1 show an available ball (image and mark on), every later icon is hidden (both
    // off). The chance label is not rewritten; it shows the new count after the next throw.
    void GrantBalls(int balls);

private:
    Routine OpeningCutScene();
};
