/*
 * Adds the four truck components to the shared class registry; a new component of this group needs
 * its own line here.
 */
#include "game/truck/RegisterTruck.h"

#include "game/truck/TruckSwitchManager.h"
#include "game/truck/gearManager.h"
#include "game/truck/nos.h"
#include "game/truck/rotateNitro.h"

void registerTruckClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, TruckSwitchManager);
    REGISTER_CLASS(registry, gearManager);
    REGISTER_CLASS(registry, nos);
    REGISTER_CLASS(registry, rotateNitro);
}
