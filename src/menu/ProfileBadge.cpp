/*
 * Has the linked profile, if any, shown once at start.
 */
#include "menu/ProfileBadge.h"

#include "menu/AvatarSelection.h"

void ProfileBadge::Start() {
    if (AvatarSelection* p = profile.Get()) p->ShowProfile();
}
