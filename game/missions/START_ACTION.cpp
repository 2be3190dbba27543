/*
 * Switches three scene objects between two fixed arrangements, one method for each. Each call
 * passes the field's name along with the reference, for use in reports.
 */
#include "game/missions/START_ACTION.h"

#include "game/progress/SceneRefs.h"
#include "host/core/SceneObject.h"

void START_ACTION::startAction() {
    progress::setActive(controlsCanvas, false, *this, "controlsCanvas");
    progress::setActive(actionCamera, true, *this, "actionCamera");
    progress::setActive(mainCamera, false, *this, "mainCamera");
}

// Sets fixed states and does not restore remembered ones, so the controls come back even if they
// were already hidden before startAction().
void START_ACTION::endAction() {
    progress::setActive(controlsCanvas, true, *this, "controlsCanvas");
    progress::setActive(actionCamera, false, *this, "actionCamera");
    progress::setActive(mainCamera, true, *this, "mainCamera");
}

void START_ACTION::bind(host::ClassBinder<START_ACTION>& b) {
    FIELD(b, controlsCanvas);
    FIELD(b, actionCamera);
    FIELD(b, mainCamera);
    METHOD(b, startAction);
    METHOD(b, endAction);
}
