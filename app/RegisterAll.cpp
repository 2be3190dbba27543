/*
 * Gathers the registration calls of the host modules, the game modules and the autopilot into one
 * function, so that a single call covers them all. A new group of component classes needs its call
 * added here before scene data can name them.
 */
#include "app/RegisterAll.h"

#include "app/AutopilotRoute.h"
#include "game/ads/RegisterAds.h"
#include "game/combat/RegisterCombat.h"
#include "game/garage/RegisterGarage.h"
#include "game/levels/RegisterLevels.h"
#include "game/menus/RegisterMenus.h"
#include "game/missions/RegisterMissions.h"
#include "game/progress/RegisterProgress.h"
#include "game/truck/RegisterTruck.h"
#include "host/anim/RegisterAnim.h"
#include "host/audio/RegisterAudio.h"
#include "host/input/RegisterInput.h"
#include "host/physics/RegisterPhysics.h"
#include "host/render/RegisterRender.h"
#include "host/ui/RegisterUi.h"
#include "host/vehicle/RegisterVehicle.h"

namespace app {

void registerAllClasses() {
    host::registerUiClasses();
    host::registerAnimClasses();
    host::registerAudioClasses();
    host::registerPhysicsClasses();
    host::registerVehicleClasses();
    host::registerInputClasses();
    host::registerRenderClasses();
    registerProgressClasses();
    registerTruckClasses();
    registerGarageClasses(); // with the truck bodies
    registerLevelsClasses();
    registerMissionsClasses();
    registerMenusClasses();
    registerAdsClasses();
    registerCombatClasses();
    // Routes are components stored in the level scenes, so their class is registered whether or
    // not the autopilot is used.
    registerAutopilotClasses();
}

} // namespace app
