#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Text;

// The cash balance on the level-complete panel, written once when the panel first plays (after
// the level's reward has been paid).
class levelCompCash : public Behaviour {
public:
    Ref<Text> cash;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("cash", cash); }

    void Start() override;
};
