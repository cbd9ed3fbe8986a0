#pragma once

class Camera;
class SceneObject;
class ThrowTally;

// What the round's three cut-scenes show besides their characters, each on a screen canvas
// inside the cut-scene object (so it shows and hides with it): the opening's level number,
// target and court over a camera flight that ends on the round's camera; the win's "LEVEL
// COMPLETE", confetti and the cash counting in; the loss's dimmed picture, "LEVEL FAILED" and the
// goals reached. The win and loss cameras creep in while they play. A tap cuts the opening short
// after its first second, and the loss at once (CutSceneSkip); each says so while it can.
class CutSceneStage {
public:
    // `stand` holds the opening's characters: the flight moves it to the shooter's spot.
    static void DressOpening(SceneObject& cut, Camera& camera, SceneObject& stand);
    static void DressWin(SceneObject& cut, SceneObject& camera);
    // Its titles hide while `lossPanel` is up.
    static void DressLoss(SceneObject& cut, SceneObject& camera, SceneObject& lossPanel);
};
