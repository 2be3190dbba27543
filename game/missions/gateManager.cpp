/*
 * Runs the door cycle of a bus. press flips the state and calls openGate or closeGate; opening
 * starts the current stop's passengers, while closing schedules activeBusNow. That restores the
 * driving camera and then either frees the bus and activates the next stop, or schedules
 * levelComplete. The stop in currentPoint supplies the data for that choice and is destroyed once
 * it has been used.
 */
#include "game/missions/gateManager.h"

#include "game/missions/parkManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/SceneRefs.h"
#include "host/anim/Animator.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/vehicle/VehicleController.h"

#include <string>

namespace {
constexpr float kDoorSeconds = 2.0f;     ///< game seconds the doors take to close
constexpr float kCompleteSeconds = 2.0f; ///< game seconds from leaving the last stop to completion
constexpr std::size_t kOpenPicture = 0;
constexpr std::size_t kClosedPicture = 1;
constexpr const char* kStopMarker = "MMButtonItem(Clone)";
} // namespace

void gateManager::awake() {
    if (gateManager* kept = instance.get(); kept && kept != this) {
        // Returning before the assignment keeps instance on the earlier controller.
        engine().destroy(&object());
        return;
    }
    instance = this;
}

void gateManager::press() {
    if (open) {
        // manController reads this flag in its update, so clearing it ends the boarding steps as
        // the doors begin to close.
        open = false;
        door = false;
        closeGate();
        showPicture(kClosedPicture);
    } else {
        open = true;
        door = true;
        openGate();
        showPicture(kOpenPicture);
    }
}

void gateManager::openGate() {
    setDoors(true);
    if (parkManager* stop = currentPoint.get())
        stop->moveAllPassangers();
    else
        host::logError(progress::describe(*this) + ": the doors opened away from any stop; nobody moves");
    progress::setActive(gateButton, false, *this, "gateButton");
}

void gateManager::closeGate() {
    setDoors(false);
    pressForBusControl();
    progress::setActive(gateButton, false, *this, "gateButton");
}

void gateManager::pressForBusControl() {
    // The delay matches the door time, so the camera and control come back only after the doors
    // have had time to shut.
    invoke("activeBusNow", kDoorSeconds);
}

void gateManager::activeBusNow() {
    progress::setActive(drivingCamera, true, *this, "drivingCamera");
    progress::setActive(actionCamera, false, *this, "actionCamera");
    parkManager* stop = currentPoint.get();
    if (!stop) {
        host::logError(progress::describe(*this) +
                       ": the doors closed away from any stop; the bus stays where it is");
        return;
    }
    // At a final stop the method returns early, without setting canControl or activating a next
    // stop. Completion comes 2 s after this point, 4 s after the doors began to close. The timer
    // belongs to this component, not to the stop being destroyed.
    if (stop->completeCheckPoint) {
        engine().destroy(&stop->object());
        invoke("levelComplete", kCompleteSeconds);
        return;
    }
    if (host::VehicleController* bus = progress::require(stop->controller, *stop, "controller"))
        bus->canControl = true;
    if (host::SceneObject* marker = engine().find(kStopMarker)) engine().destroy(marker);
    // activeNext is read from the stop, so the next stop is activated before this one is
    // destroyed.
    progress::setActive(stop->activeNext, true, *stop, "activeNext");
    engine().destroy(&stop->object());
}

void gateManager::levelComplete() {
    if (GameManager* level = GameManager::instance.get())
        level->levelComplete();
    else
        host::logError(progress::describe(*this) +
                       ": the last stop is done, but the scene has no GameManager");
}

void gateManager::setDoors(bool opening) {
    // Each animator is paired with its field name, so a missing one is reported by name and the
    // other door still moves.
    for (const auto& [animator, field] :
         {std::pair{&backGateAnim, "backGateAnim"}, std::pair{&frontGateAnim, "frontGateAnim"}}) {
        if (host::Animator* doors = progress::require(*animator, *this, field)) {
            // The two parameters are written as opposites, so after both calls exactly one of them
            // is true.
            doors->setBool("open", opening);
            doors->setBool("close", !opening);
        }
    }
}

void gateManager::showPicture(std::size_t index) {
    host::Image* image = progress::require(gateImage, *this, "gateImage");
    if (!image) return;
    // With two pictures, indices 0 and 1 pass; an empty list fails for both.
    if (index >= sprte.size()) {
        host::logError(progress::describe(*this) + ": 'sprte' has no picture " + std::to_string(index) +
                       " (" + std::to_string(sprte.size()) + " given); the door button keeps its picture");
        return;
    }
    image->sprite = sprte[index];
}

void gateManager::bind(host::ClassBinder<gateManager>& b) {
    FIELD(b, currentPoint);
    FIELD(b, drivingCamera);
    FIELD(b, actionCamera);
    FIELD(b, gateButton);
    FIELD(b, backGateAnim);
    FIELD(b, frontGateAnim);
    FIELD(b, open);
    FIELD(b, sprte);
    FIELD(b, gateImage);
    FIELD(b, door);
    METHOD(b, press);
    METHOD(b, openGate);
    METHOD(b, closeGate);
    METHOD(b, pressForBusControl);
    METHOD(b, activeBusNow);
    METHOD(b, levelComplete);
}
