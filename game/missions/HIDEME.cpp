/*
 * Deactivates the object it sits on when the bound method is called.
 */
#include "game/missions/HIDEME.h"

#include "host/core/SceneObject.h"

void HIDEME::hideMe() {
    object().setActive(false);
}

void HIDEME::bind(host::ClassBinder<HIDEME>& b) {
    METHOD(b, hideMe);
}
