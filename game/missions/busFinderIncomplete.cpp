/*
 * Publishes itself on waking and passes button presses to the door controller it refers to; an
 * unset reference is reported and the press is dropped.
 */
#include "game/missions/busFinderIncomplete.h"

#include "game/missions/gateManager.h"
#include "game/progress/SceneRefs.h"

void busFinderIncomplete::awake() {
    instance = this;
}

void busFinderIncomplete::pressMe() {
    if (gateManager* doors = progress::require(mGateManager, *this, "mGateManager")) doors->press();
}

void busFinderIncomplete::bind(host::ClassBinder<busFinderIncomplete>& b) {
    FIELD(b, mGateManager);
    METHOD(b, pressMe);
}
