/*
 * Parents its object to TruckSwitchManager's current truck, once, in start. The truck must
 * therefore be chosen before start runs; otherwise an error is logged and no later attempt is made
 * here.
 */
#include "game/missions/iamchildof.h"

#include "game/progress/SceneRefs.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

void iamchildof::start() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    host::SceneObject* truck = trucks ? trucks->currentTruck.get() : nullptr;
    if (!truck) {
        host::logError(progress::describe(*this) +
                       ": there is no active truck to ride with; it stays where it is");
        return;
    }
    object().setParent(truck, true);
}

void iamchildof::bind(host::ClassBinder<iamchildof>&) {}
