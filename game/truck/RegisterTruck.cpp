#include "game/truck/RegisterTruck.h"

#include "game/truck/TruckSwitchManager.h"

void registerTruckClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, TruckSwitchManager);
}
