#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

// A push button: onClick fires when the pointer is pressed on it and released over it while it
// is interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    void HandleClick() override;
};
