/*
 * Switches on the place at the stored court's row and switches the others off, stopping at the
 * shorter list.
 */
#include "gameplay/Shooter.h"

#include "menu/CourtChoice.h"
#include "platform/engine/SceneObject.h"

void Shooter::Awake() {
    const Court shown = CourtChoice::Stored(Court::Indoor);
    for (size_t i = 0; i < places.size() && i < CourtChoice::kCourts.size(); ++i)
        SetActive(places[i], CourtChoice::kCourts[i].court == shown);
}
