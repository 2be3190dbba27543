/*
 * Scales the turn by frame time, so the spin does not depend on frame rate.
 */
#include "game/missions/CameraRotate.h"

#include "host/core/Engine.h"

void CameraRotate::update() {
    transform().rotate({0, speed * engine().time().deltaTime, 0}, host::Space::Self);
}

void CameraRotate::bind(host::ClassBinder<CameraRotate>& b) {
    FIELD(b, speed);
}
