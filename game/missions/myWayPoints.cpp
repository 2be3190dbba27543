/*
 * Publishes itself as the shared instance on waking, replacing any earlier one.
 */
#include "game/missions/myWayPoints.h"

#include "host/core/SceneObject.h"

void myWayPoints::awake() {
    instance = this;
}

void myWayPoints::bind(host::ClassBinder<myWayPoints>& b) {
    FIELD(b, allWayPoints);
    FIELD(b, dropWayPoints);
}
