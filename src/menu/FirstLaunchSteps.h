#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Shows the dialogs of a first launch (the consent question, the profile, the day's reward, the
// privacy box) one at a time: while a dialog higher in `steps` is up, every shown one below it is held
// hidden, and a held dialog is given back, as it was, once no dialog above it is up. Only what this behaviour
// hid is shown again; a dialog its owner closed stays closed.
// Time: none; it follows the dialogs' active states each frame.
// Wiring: `steps`, top first; empty entries are skipped.
// Order: in Update. Place it after the behaviours that open the dialogs at start (Consent,
// AvatarSelection, CanvasMainMenu, DailyBonus), so that their Start has run before its first Update and no
// frame is drawn with two dialogs up.
class FirstLaunchSteps : public Behaviour {
public:
    std::vector<Ref<SceneObject>> steps;

    void Update() override;

    // Whether step i is held hidden here.
    [[nodiscard]] bool held(size_t i) const { return i < _held.size() && _held[i]; }

private:
    std::vector<bool> _held;
};
