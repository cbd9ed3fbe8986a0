#pragma once

#include "customization/CharacterCarousel.h"

// The plain character carousel panel. Publishes itself in `instance` when created; a step hides
// only the model it leaves; `Customization()` opens it on the stored selection.
class CharacterSelection : public CharacterCarousel {
public:
    static inline Ref<CharacterSelection> instance;

    CharacterSelection() : CharacterCarousel({true, false, false, ""}) {}

    void Awake() override;
    // Shows the character stored under "SelectedBike" and hides `Characters`. A stored index
    // outside the list shows character 0, with a warning.
    void Customization();
};
