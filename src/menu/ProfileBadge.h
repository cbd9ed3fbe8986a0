#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class AvatarSelection;

// The top bar's profile badge: when the menu starts it shows the stored avatar and name, through
// the profile's ShowProfile, so a saved profile is on the bar from every start on, not only from
// the moment it is saved. Before a profile is saved that shows the first avatar and no name.
// Time: none. Wiring: `profile` (may be empty: then it does nothing).
// Order: once, in Start (after the scene's wiring has handed the profile its labels).
class ProfileBadge : public Behaviour {
public:
    Ref<AvatarSelection> profile;

    void Start() override;
};
