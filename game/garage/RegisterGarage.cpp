/*
 * Registers the catalogue, upgrade panel and panel toggle classes, then has the body registration
 * add its own to the same registry.
 */
#include "game/garage/RegisterGarage.h"

#include "game/garage/RegisterBodies.h"
#include "game/garage/UP_GRADE.h"
#include "game/garage/upgradeButton.h"
#include "game/garage/vehicleLockManager.h"
#include "host/core/Reflection.h"

void registerGarageClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, vehicleLockManager);
    REGISTER_CLASS(registry, UP_GRADE);
    REGISTER_CLASS(registry, upgradeButton);
    registerBodiesClasses();
}
