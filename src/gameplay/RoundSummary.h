#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Text;
class ThrowTally;

// Tells the story of the round on a panel or a cut-scene: each time its object is shown it
// writes the level's number, the goals scored against the target and, on the loss screens, what
// to try next time (from the grades of the round's throws).
// Wiring: every label and the tally may be empty; the round is read from the HUD
// (GameUI::instance, may be empty: then nothing is written) and its goal area.
class RoundSummary : public Behaviour {
public:
    Ref<Text> levelLabel;  // "Level 3"
    Ref<Text> scoreLabel;  // "2 / 4"
    Ref<Text> tipLabel;
    Ref<ThrowTally> tally;

    // The advice for a round of these throws: aim for the green band, sooner or later.
    [[nodiscard]] static std::string TipFor(int early, int perfect, int late);

    void OnEnable() override;
};
