#include "game/truck/RegisterTruck.h"

#include "game/truck/TruckSwitchManager.h"
#include "game/truck/gearManager.h"

void registerTruckClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, TruckSwitchManager);
    REGISTER_CLASS(registry, gearManager);
}
