/*
 * Ends the drive when something enters the trigger. For a truck, onTriggerEnter queues the
 * completion and swaps the cameras; stopTheDrive then runs for any entrant. The queued call lands
 * in complete, which reaches the level through GameManager's instance.
 */
#include "game/missions/finish.h"

#include "game/missions/TruckBodies.h"
#include "game/missions/lookat.h"
#include "game/progress/GameManager.h"
#include "game/progress/LevelSound.h"
#include "game/progress/SceneRefs.h"
#include "game/truck/nos.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/vehicle/VehicleCamera.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleWheel.h"

namespace {
constexpr float kCompleteDelay = 2.0f; ///< game seconds from the truck crossing to completion
constexpr float kFinishBrake = 40000;  ///< held brake demand; the controller counts it as full
} // namespace

void finish::onTriggerEnter(host::Collider& other) {
    if (missions::truckBodies(other)) {
        // The string names the method complete below, so the two have to be renamed together.
        invoke("complete", kCompleteDelay);
        setLevelSoundOn(engine(), false);
        if (host::VehicleCamera* chase = progress::require(followCamera, *this, "followCamera"))
            chase->setEnabled(false);
        if (lookat* view = progress::require(lookatt, *this, "lookatt")) view->setEnabled(true);
    }
    stopTheDrive();
}

void finish::stopTheDrive() {
    // Each reference is checked on its own, so a missing controller still lets the wheels and
    // nitro be shut off.
    if (host::VehicleController* truck = progress::require(truckController, *this, "truckController")) {
        truck->brakeInput = kFinishBrake;
        truck->reverseAllowed = true;
    }
    for (std::size_t i = 0; i < wheel_colliders.size(); ++i) {
        // An empty entry is reported with its position, such as wheel_colliders[2], and the loop
        // goes on to the remaining wheels.
        if (host::VehicleWheel* wheel = wheel_colliders[i].get())
            wheel->motorTorque = 0;
        else
            progress::reportMissing(*this, "wheel_colliders[" + std::to_string(i) + "]");
    }
    if (nos* booster = progress::require(_NOS, *this, "_NOS")) {
        // The flag and the flames object are separate, so both are switched off; missing flames
        // are passed over without a report.
        booster->noss = false;
        if (host::SceneObject* flames = booster->nitros.get()) flames->setActive(false);
    }
    host::logDebug("on");
}

void finish::complete() {
    if (GameManager* level = progress::require(GameManager::instance, *this, "GameManager.instance"))
        level->levelComplete();
}

void finish::bind(host::ClassBinder<finish>& b) {
    FIELD(b, followCamera);
    FIELD(b, truckController);
    FIELD(b, wheel_colliders);
    FIELD(b, lookatt);
    FIELD(b, _NOS);
    METHOD(b, complete);
}
