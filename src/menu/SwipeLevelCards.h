#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// On the parent of the level cards (its direct children, in order). The card strip's scrollbar
// runs from 0 (first card) to 1 (last card), card i being centred at i / (n - 1). While the
// pointer is held the value is sampled; once released the scrollbar moves 10 % of the way to the
// card whose open range (pos - d/2, pos + d/2) holds the last sampled value each
// frame. That card grows towards scale 1 and the others shrink towards 0.8, 10 % per frame
// (per frame, not per second). With one card or none nothing moves.
class SwipeLevelCards : public Behaviour {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kOtherCardScale = 0.8f;

    // Carries the Scrollbar of the card strip.
    Ref<SceneObject> scrollbar;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("scrollbar", scrollbar); }

    void Update() override;

    [[nodiscard]] float sampledPosition() const { return scrollPosition; }
    [[nodiscard]] const std::vector<float>& cardPositions() const { return pos; }

private:
    float scrollPosition = 0.f;
    std::vector<float> pos;
};
