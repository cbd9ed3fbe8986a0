#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// The sound under the round's end panels. The HUD plays the panel's stinger as it shows the win
// or the loss panel (SoundsManager::LevenWin, GameOver); once that stinger has played out, the
// sound manager's quiet panel loop plays under the panel for as long as it stays up, and stops
// the moment it goes. Without it a panel the player reads for a while sits in silence.
// Time: looks at the panels once a frame, in real time (the loss panel stops game time); a
// stinger held under a full-screen ad holds the loop back with it.
// Wiring: `winPanel` and `lossPanel`, the HUD's end panels, set by the level's builder (an empty
// one is never up). The sounds are the sound manager's (SoundsManager::instance; nothing plays
// without one), so the sound setting governs them.
class PanelSound : public Behaviour {
public:
    Ref<SceneObject> winPanel;
    Ref<SceneObject> lossPanel;

    void Update() override;

private:
    bool _looping = false;
};
