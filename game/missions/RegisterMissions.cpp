/*
 * Fills the shared class registry with the mission components, registering some directly and
 * handing the rest to a second function. One call covers both groups, so callers need not know
 * about the split.
 */
#include "game/missions/RegisterMissions.h"

#include "game/missions/DestinationManager.h"
#include "game/missions/EuroTruckJoint.h"
#include "game/missions/ParkingManager.h"
#include "game/missions/ParkingTrigger.h"
#include "game/missions/RegisterBusAndScenery.h"
#include "game/missions/cargoManager.h"
#include "game/missions/finish.h"
#include "game/missions/iamDown.h"
#include "game/missions/levelFaild.h"
#include "game/missions/levelup.h"
#include "game/missions/off_parachut.h"
#include "game/missions/trailerAttached.h"
#include "host/core/Reflection.h"

void registerMissionsClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, DestinationManager);
    REGISTER_CLASS(registry, finish);
    REGISTER_CLASS(registry, levelFaild);
    REGISTER_CLASS(registry, iamDown);
    REGISTER_CLASS(registry, levelup);
    REGISTER_CLASS(registry, off_parachut);

    // These two work as a pair: the trigger writes the manager's t1 and t2, and it also reads
    // EuroTruckJoint, registered below.
    REGISTER_CLASS(registry, ParkingManager);
    REGISTER_CLASS(registry, ParkingTrigger);

    REGISTER_CLASS(registry, EuroTruckJoint);
    REGISTER_CLASS(registry, trailerAttached);
    REGISTER_CLASS(registry, cargoManager);

    // Without this call the bus-stop, checkpoint, zone and scenery classes would be absent after
    // registration.
    registerBusAndSceneryClasses();
}
