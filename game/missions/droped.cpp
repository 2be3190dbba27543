/*
 * Adds one to a drop-off stop's drops counter when a tagged passenger enters.
 */
#include "game/missions/droped.h"

#include "game/missions/manController.h"
#include "game/missions/parkManager.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void droped::onTriggerEnter(host::Collider& other) {
    if (!other.object().compareTag(myTag)) return;
    host::logDebug(myTag);
    manController* passenger = other.object().getComponent<manController>();
    if (!passenger) return;
    // The stop comes from the passenger, not from this volume, so one volume can serve passengers
    // bound for different stops.
    if (parkManager* stop = progress::require(passenger->myDropPoint, *passenger, "myDropPoint"))
        ++stop->drops;
}

void droped::bind(host::ClassBinder<droped>& b) {
    FIELD(b, myTag);
}
