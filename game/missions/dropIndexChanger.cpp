/*
 * Advances a passenger's pointIndex when it enters the volume whose index it currently holds, then
 * passes it to markArrival.
 */
#include "game/missions/dropIndexChanger.h"

#include "game/missions/BoardingPath.h"
#include "game/missions/manController.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void dropIndexChanger::onTriggerEnter(host::Collider& other) {
    if (!other.object().compareTag(myTag)) return;
    host::logDebug(other.object().tag());
    manController* passenger = other.object().getComponent<manController>();
    // With index 2, a passenger at 2 goes on to 3; entering again at 3, it is ignored.
    if (!passenger || passenger->pointIndex != index) return;
    passenger->pointIndex = index + 1;
    missions::markArrival(*passenger, *this);
}

void dropIndexChanger::bind(host::ClassBinder<dropIndexChanger>& b) {
    FIELD(b, index);
    FIELD(b, myTag);
}
