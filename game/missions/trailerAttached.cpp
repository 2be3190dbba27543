/*
 * Copies this trailer's height and distance into the chase camera on request; the camera's former
 * values are not kept, and `attached` is left alone.
 */
#include "game/missions/trailerAttached.h"

#include "game/progress/SceneRefs.h"
#include "host/vehicle/VehicleCamera.h"

void trailerAttached::setCamera() {
    host::VehicleCamera* camera = progress::require(mCamera, *this, "mCamera");
    if (!camera) return;
    camera->height = height;
    camera->distance = distance;
}

void trailerAttached::bind(host::ClassBinder<trailerAttached>& b) {
    FIELD(b, attached);
    FIELD(b, mCamera);
    FIELD(b, height);
    FIELD(b, distance);
    METHOD(b, setCamera);
}
