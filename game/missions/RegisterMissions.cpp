#include "game/missions/RegisterMissions.h"

#include "game/missions/EuroTruckJoint.h"
#include "game/missions/RegisterBusAndScenery.h"
#include "game/missions/trailerAttached.h"
#include "host/core/Reflection.h"

void registerMissionsClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, EuroTruckJoint);
    REGISTER_CLASS(registry, trailerAttached);

    registerBusAndSceneryClasses();
}
