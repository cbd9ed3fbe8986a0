#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;
class ThrowTally;

// The stars of a won round on the win panel. Each time the panel shows, it works out the round's
// stars (RoundStars: the throws' grades from the tally, the balls left on the played counter),
// keeps them as the level's best when they beat it, and pops the earned ones in over their empty
// slots one by one, a click for each.
// Time: real time (the panel may show while the game is paused): star k pops kFirstPop +
// k x kPopGap after the panel shows, growing past full size and settling in kPopSeconds.
// Wiring: `earned` holds the gold star of each slot, first to last (hidden until it pops);
// `tally` may be empty (no throw counts as perfect then). The round is read from the HUD
// (GameUI::instance, may be empty: then no stars are earned or stored).
class WinStars : public Behaviour {
public:
    static constexpr float kFirstPop = 0.35f;
    static constexpr float kPopGap = 0.4f;
    static constexpr float kPopSeconds = 0.3f;

    std::vector<Ref<SceneObject>> earned;
    Ref<ThrowTally> tally;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("earned", earned); }

    // The stars of the round shown (0 before the panel first showed).
    [[nodiscard]] int stars() const { return _stars; }
    // The size of a star `t` seconds into its pop: from nothing past full size, back to 1.
    [[nodiscard]] static float PopScale(float t);

    void OnEnable() override;
    void Update() override;

private:
    void Show();

    int _stars = 0;
    int _popped = 0;
    float _time = 0.f;
};
