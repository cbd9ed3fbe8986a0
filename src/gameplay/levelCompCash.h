#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Text;

// The cash balance on the level-complete panel, written once when the panel first plays (after
// the level's reward has been paid).
class levelCompCash : public Behaviour {
public:
    Ref<Text> cash;

    void Start() override;
};
