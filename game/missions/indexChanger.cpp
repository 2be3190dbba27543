/*
 * Moves a tagged passenger on by one way point when its pointIndex equals this volume's index, and
 * optionally counts it off at its own stop.
 */
#include "game/missions/indexChanger.h"

#include "game/missions/BoardingPath.h"
#include "game/missions/manController.h"
#include "game/missions/parkManager.h"
#include "game/progress/SceneRefs.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void indexChanger::onTriggerEnter(host::Collider& other) {
    if (!other.object().compareTag(myTag)) return;
    // Stored before the order check, so the field also records a passenger that is then turned
    // away.
    controller = other.object().getComponent<manController>();
    manController* passenger = controller.get();
    if (!passenger || passenger->pointIndex != index) return;
    ++passenger->pointIndex;
    missions::markArrival(*passenger, *this);
    if (!thisIsDroper) return;
    passenger->object().setTag("change");
    if (parkManager* stop = progress::require(passenger->myDropPoint, *passenger, "myDropPoint")) {
        // Counted first, so that activeBus runs with this passenger already included in drops.
        ++stop->drops;
        stop->activeBus();
    }
}

void indexChanger::bind(host::ClassBinder<indexChanger>& b) {
    FIELD(b, index);
    FIELD(b, myTag);
    FIELD(b, thisIsDroper);
    FIELD(b, controller);
}
