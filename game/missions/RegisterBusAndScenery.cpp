/*
 * Adds a large group of mission component classes to the shared class registry in a single pass.
 * Includes and registrations pair one to one, so a new component of this group needs both an
 * include above and a line in the function. The function keeps no state of its own; its whole
 * effect is on the registry.
 */
#include "game/missions/RegisterBusAndScenery.h"

#include "game/missions/C_ky_matControl.h"
#include "game/missions/CameraRotate.h"
#include "game/missions/ChangeMyScreen.h"
#include "game/missions/HIDEME.h"
#include "game/missions/RotateAround.h"
#include "game/missions/START_ACTION.h"
#include "game/missions/SnowManMove.h"
#include "game/missions/UvScroll.h"
#include "game/missions/arrowCortine.h"
#include "game/missions/busFinderIncomplete.h"
#include "game/missions/checkPointgeter.h"
#include "game/missions/com.h"
#include "game/missions/controller.h"
#include "game/missions/destroyAfter.h"
#include "game/missions/destroyMan.h"
#include "game/missions/dropIndexChanger.h"
#include "game/missions/droped.h"
#include "game/missions/gateManager.h"
#include "game/missions/iAmCheckPoint.h"
#include "game/missions/iamchildof.h"
#include "game/missions/indexChanger.h"
#include "game/missions/lookat.h"
#include "game/missions/manController.h"
#include "game/missions/myHandController.h"
#include "game/missions/myParent.h"
#include "game/missions/myWayPoints.h"
#include "game/missions/parachuitcontroller.h"
#include "game/missions/parkManager.h"
#include "game/missions/pleaseSit.h"
#include "game/missions/resetPlayer.h"
#include "game/missions/timeScalee.h"
#include "game/missions/transformerPoint.h"
#include "host/core/Reflection.h"

void registerBusAndSceneryClasses() {
    // Bound as a reference so that the entries land in the shared registry; a plain auto would ask
    // for a separate copy.
    auto& registry = host::ClassRegistry::instance();
    // parkManager is a different class from ParkingManager, which registerMissionsClasses()
    // registers itself. In this block busFinderIncomplete holds a reference to a gateManager and
    // passes button presses on to it.
    REGISTER_CLASS(registry, parkManager);
    REGISTER_CLASS(registry, gateManager);
    REGISTER_CLASS(registry, busFinderIncomplete);
    REGISTER_CLASS(registry, manController);
    REGISTER_CLASS(registry, myWayPoints);
    REGISTER_CLASS(registry, indexChanger);
    REGISTER_CLASS(registry, dropIndexChanger);
    REGISTER_CLASS(registry, pleaseSit);
    REGISTER_CLASS(registry, droped);
    REGISTER_CLASS(registry, destroyMan);
    REGISTER_CLASS(registry, myParent);
    REGISTER_CLASS(registry, myHandController);

    // checkPointgeter refers to a resetPlayer and forwards to it, so a scene using the first needs
    // the second registered as well.
    REGISTER_CLASS(registry, iAmCheckPoint);
    REGISTER_CLASS(registry, checkPointgeter);
    REGISTER_CLASS(registry, resetPlayer);
    REGISTER_CLASS(registry, timeScalee);
    REGISTER_CLASS(registry, transformerPoint);
    REGISTER_CLASS(registry, com);
    REGISTER_CLASS(registry, controller);
    REGISTER_CLASS(registry, START_ACTION);

    // HIDEME, SnowManMove, RotateAround and UvScroll act on their own object alone, and
    // arrowCortine on a list of objects, so these five depend on no other class registered here.
    REGISTER_CLASS(registry, lookat);
    REGISTER_CLASS(registry, iamchildof);
    REGISTER_CLASS(registry, destroyAfter);
    REGISTER_CLASS(registry, HIDEME);
    REGISTER_CLASS(registry, SnowManMove);
    REGISTER_CLASS(registry, CameraRotate);
    REGISTER_CLASS(registry, RotateAround);
    REGISTER_CLASS(registry, UvScroll);
    REGISTER_CLASS(registry, C_ky_matControl);
    REGISTER_CLASS(registry, arrowCortine);
    REGISTER_CLASS(registry, parachuitcontroller);
    REGISTER_CLASS(registry, ChangeMyScreen);
}
