/*
 * Shows a pulsing hint until a perfect throw is saved; OnEnable reads that save, and Update
 * animates only while the hint is active.
 */
#include "gameplay/FirstThrowHint.h"

#include <cmath>

#include "core/SavedKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"

bool FirstThrowHint::Seen() {
    return Prefs::GetInt(SavedKeys::kThrowHintSeen) == 1;
}

void FirstThrowHint::OnEnable() {
    _shown = 0.f;
    SetActive(hint, !Seen());
}

void FirstThrowHint::Update() {
    if (!hint || !hint->activeSelf()) return;
    _shown += Time::unscaledDeltaTime();
    // Scale starts at 1, peaks at 1.05 after 0.7 s and is back at 1 after 1.4 s.
    const float s = 1.f + kSwell * 0.5f * (1.f - std::cos(_shown / kBreathSeconds * 6.2831853f));
    hint->transform().localScale = {s, s, 1.f};
}

void FirstThrowHint::PerfectThrow() {
    Prefs::SetInt(SavedKeys::kThrowHintSeen, 1);
    SetActive(hint, false);
}
