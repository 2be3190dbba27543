/*
 * Forwards the reset button to the reset controller, checking the reference at each press because
 * it is filled in later.
 */
#include "game/missions/checkPointgeter.h"

#include "game/missions/resetPlayer.h"
#include "game/progress/SceneRefs.h"

void checkPointgeter::resetMe() {
    if (resetPlayer* reset = progress::require(resetPlayr, *this, "resetPlayr")) reset->resetMe();
}

void checkPointgeter::bind(host::ClassBinder<checkPointgeter>& b) {
    FIELD(b, resetPlayr);
    METHOD(b, resetMe);
}
