/*
 * Compares a passenger's way-point index with the length of the shared path list and only ever
 * sets the arrival flag, never clears it.
 */
#include "game/missions/BoardingPath.h"

#include "game/missions/manController.h"
#include "game/missions/myWayPoints.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"

namespace missions {

void markArrival(manController& passenger, const host::Component& reporter) {
    const myWayPoints* paths = myWayPoints::instance.get();
    if (!paths) {
        host::logError(progress::describe(reporter) +
                       ": the level has no myWayPoints; the passenger's arrival is unknown");
        return;
    }
    // With 5 way points, index 4 is still on the path and 5 has arrived.
    if (passenger.pointIndex >= static_cast<int>(paths->allWayPoints.size())) passenger.arrived = true;
}

} // namespace missions
