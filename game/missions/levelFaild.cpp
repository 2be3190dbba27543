/*
 * Starts a delayed failure when a collider resolves to a truck. onTriggerEnter swaps the cameras
 * and queues fail, which hands over to the GameManager.
 */
#include "game/missions/levelFaild.h"

#include "game/missions/TruckBodies.h"
#include "game/missions/lookat.h"
#include "game/progress/GameManager.h"
#include "game/progress/SceneRefs.h"
#include "host/vehicle/VehicleCamera.h"

namespace {
constexpr float kFailDelay = 3.0f; ///< game seconds from the entry to the failure
}

void levelFaild::onTriggerEnter(host::Collider& other) {
    if (!missions::truckBodies(other)) return;
    // The two cameras are checked separately, and neither check returns, so a missing one does not
    // stop the failure from being queued.
    if (host::VehicleCamera* chase = progress::require(followCamera, *this, "followCamera"))
        chase->setEnabled(false);
    if (lookat* view = progress::require(cam, *this, "cam")) view->setEnabled(true);
    invoke("fail", kFailDelay);
}

void levelFaild::fail() {
    if (GameManager* level = progress::require(GameManager::instance, *this, "GameManager.instance"))
        level->levelFailed();
}

void levelFaild::bind(host::ClassBinder<levelFaild>& b) {
    FIELD(b, cam);
    FIELD(b, followCamera);
    METHOD(b, fail);
}
