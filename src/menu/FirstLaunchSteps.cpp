/*
 * Shows an ordered list of steps one at a time: the first one that is up hides those after it, and
 * _held records which were hidden here, so only those are brought back.
 */
#include "menu/FirstLaunchSteps.h"

#include "platform/engine/SceneObject.h"

void FirstLaunchSteps::Update() {
    _held.resize(steps.size(), false);
    bool aboveIsUp = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        SceneObject* step = steps[i].Get();
        if (!step) continue;
        if (aboveIsUp) {
            if (step->activeSelf()) {
                step->SetActive(false);
                _held[i] = true;
            }
            continue;
        }
        if (_held[i]) {
            step->SetActive(true);
            _held[i] = false;
        }
        // Tested in the hierarchy, so a step under a hidden parent does not hold back the later
        // ones.
        aboveIsUp = step->activeInHierarchy();
    }
}
