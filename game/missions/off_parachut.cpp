/*
 * Switches the parachute object off on each collision, without looking at what was hit.
 */
#include "game/missions/off_parachut.h"

#include "game/progress/SceneRefs.h"
#include "host/core/SceneObject.h"

void off_parachut::onCollisionEnter(const host::Collision&) {
    progress::setActive(parachuit, false, *this, "parachuit");
}

void off_parachut::bind(host::ClassBinder<off_parachut>& b) {
    FIELD(b, parachuit);
}
