/*
 * Registers the truck body switcher and the paint component with the shared class registry.
 */
#include "game/garage/RegisterBodies.h"

#include "game/garage/ChangeMaterialOfTruck.h"
#include "game/garage/bodies.h"
#include "host/core/Reflection.h"

void registerBodiesClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, bodies);
    REGISTER_CLASS(registry, ChangeMaterialOfTruck);
}
