/*
 * Polls the end panels and keeps the loop in step with them; _looping records that this object
 * started it, so it is started and stopped once per showing.
 */
#include "gameplay/PanelSound.h"

#include "core/SoundsManager.h"
#include "platform/engine/SceneObject.h"

namespace {
bool shown(const Ref<SceneObject>& panel) {
    return panel && panel->activeInHierarchy();
}
// Still sounding, or held under a cover: either way not played out.
bool sounding(const Ref<AudioSource>& s) {
    return s && (s->isPlaying() || s->isPaused());
}
}  // namespace

void PanelSound::Update() {
    SoundsManager* sm = SoundsManager::instance.Get();
    if (!sm) return;
    const bool up = shown(winPanel) || shown(lossPanel);
    if (!up) {
        if (_looping) sm->StopPanelLoop();
        _looping = false;
        return;
    }
    // An unfinished stinger only postpones the loop to a later frame. Without the _looping test
    // the loop would be started anew every frame.
    if (_looping || sounding(sm->LevelComp) || sounding(sm->LevelFailed)) return;
    sm->PanelLoop();
    _looping = true;
}
