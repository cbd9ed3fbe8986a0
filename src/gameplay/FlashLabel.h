#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

// A label that shows for a moment: each time its object is shown it pops in and hides itself
// again `seconds` later, so a finished throw's grade or a goal's "+1" never lingers behind a
// panel. Whoever shows it may hide it earlier.
// Time: real time, so it goes on while the game is paused. The pop-in grows the object's scale
// from kPopFrom to 1 (with a slight overshoot) over the first kPopSeconds; it starts big enough
// that the text never breaks into lines.
class FlashLabel : public Behaviour {
public:
    static constexpr float kPopSeconds = 0.18f;
    static constexpr float kPopFrom = 0.6f;

    float seconds = 1.2f;
    // Raised each time the label is shown.
    Event<> shown;

    void OnEnable() override;
    void Update() override;

private:
    float _shown = 0.f;
};
