/*
 * Drives one parking bay as a choice made each frame between a parked and an unparked branch, fed
 * by two flags that the bay's triggers write. The unparked branch keeps moving the deadline ahead,
 * and the parked branch leaves it alone and counts down to it. Delayed calls and finish runs
 * started while parked work alongside that countdown and read the same fields when they wake.
 * FinisheD and VehcleParked are the two latches that stop the per-frame work.
 */
#include "game/missions/ParkingManager.h"

#include "game/progress/GameManager.h"
#include "game/progress/SceneRefs.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/anim/Material.h"
#include "host/anim/MeshRenderer.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Text.h"
#include "host/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// One more than the highest number shown, because the remaining time is cut to whole seconds.
constexpr float kCountdown = 4.0f;      ///< game seconds from the first parked frame to endTime
constexpr float kCanvasDelay = 0.03f;   ///< game seconds before the controls canvas is looked up
constexpr float kFindTruckDelay = 2.0f; ///< game seconds after that until the truck is looked up
constexpr float kKinemateDelay = 1.0f;  ///< game seconds from a parked frame to freezing the truck
constexpr float kCompleteDelay = 4.0f;  ///< game seconds from a parked frame to completion
constexpr float kFinishRunDelay = 4.0f; ///< game seconds a finish-sequence run waits
constexpr float kParkedMass = 50000;    ///< kg: the held truck cannot be pushed out of the bay

// An empty reference is skipped without a report, since this is called from the per-frame
// branches.
void show(const host::Ref<host::SceneObject>& ref, bool active) {
    if (host::SceneObject* o = ref.get()) o->setActive(active);
}
} // namespace

float ParkingManager::now() const {
    return static_cast<float>(engine().time().time);
}

// The per-frame work runs for seconds on end, so its references are checked once, here, and
// skipped quietly afterwards.
void ParkingManager::start() {
    if (!TimerCountMen) progress::reportMissing(*this, "TimerCountMen");
    if (!CountDownText) progress::reportMissing(*this, "CountDownText");
    if (!ParkRenderer)
        progress::reportMissing(*this, "ParkRenderer");
    else if (!ParkRenderer->sharedMaterial())
        host::logError(progress::describe(*this) + ": ParkRenderer has no material to colour");
    startSequence(startRun());
}

host::Sequence ParkingManager::startRun() {
    // A bay that is full before any unparked frame needs this deadline; measured against the
    // initial 0, the countdown would read 0 and complete the level at once.
    endTime = now() + kCountdown;
    if (host::Text* label = CountDownText.get()) label->text = "3";
    co_await host::WaitSeconds{kCanvasDelay};
    controlsCanvas = engine().findWithTag(controlsTag);
    if (!controlsCanvas)
        host::logError(progress::describe(*this) + ": no object tagged '" + controlsTag +
                       "' for controlsCanvas");
    // The strings given to invoke are method names, so renaming findTruck, kinemate or complete
    // means changing them here and in parked() too.
    invoke("findTruck", kFindTruckDelay);
}

// Replaces Controller whatever it held: with no switcher, no current truck or no VehicleController
// on it, the reference ends up null. The delayed call therefore also refreshes a truck that
// update() found earlier.
void ParkingManager::findTruck() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    host::SceneObject* truck = trucks ? trucks->currentTruck.get() : nullptr;
    Controller = truck ? truck->getComponent<host::VehicleController>() : nullptr;
}

void ParkingManager::update() {
    if (FinisheD || VehcleParked) return;
    // A full bay repeats the lookup each frame until a truck is found, so one that appears late is
    // still held.
    if (t1 && t2 && !Controller) findTruck();
    if (t1 && t2 && Controller) {
        parked();
        return;
    }
    // Reached only with a full bay and no truck. The flag limits the report to one, and control
    // then falls through to notParked(), which keeps the deadline moving.
    if (t1 && t2 && !m_reportedNoTruck) {
        host::logError(progress::describe(*this) +
                       ": the bay is full but there is no active truck with a VehicleController to hold");
        m_reportedNoTruck = true;
    }
    notParked();
}

// Controller must be set on entry, because the pointer is used unchecked; update() guarantees it.
void ParkingManager::parked() {
    host::VehicleController* truck = Controller.get();
    truck->handbrakeInput = 1;
    show(controlsCanvas, false);
    CheckTimeToFinisheD();
    if (host::Rigidbody* body = truck->rigidbody()) body->mass = kParkedMass;
    invoke("kinemate", kKinemateDelay);
    invoke("complete", kCompleteDelay);
    isFinish = true;
    paint(true);
    // The switch governs only whether the panel and label are made visible; the label's text and
    // the completion below run either way.
    if (canLoadinnn) {
        show(TimerCountMen, true);
        if (host::Text* label = CountDownText.get()) label->object().setActive(true);
    }
    // Truncation makes 3.98 s left read as 3 and 0.9 s left read as 0, so the count reaches 0
    // about 3 s after the last unparked frame, while up to a second remains before endTime. The
    // lower bound of 0 covers a late frame that passes endTime.
    const int remaining = std::max(0, static_cast<int>(std::trunc(endTime - now())));
    if (host::Text* label = CountDownText.get()) label->text = std::to_string(remaining);
    if (remaining == 0) {
        // Set before completing so that update() returns early from the next frame on. isFinish
        // then keeps its true value, which lets the pending finish runs pass their check.
        FinisheD = true;
        complete();
    }
}

void ParkingManager::notParked() {
    show(TimerCountMen, false);
    isFinish = false;
    endTime = now() + kCountdown;
    paint(false);
}

void ParkingManager::paint(bool green) {
    host::MeshRenderer* marking = ParkRenderer.get();
    // The shared material is tested before material() is called, so a renderer without one is left
    // alone.
    host::Material* material = marking && marking->sharedMaterial() ? marking->material() : nullptr;
    if (material) material->color = green ? host::Color::green() : host::Color::red();
}

// Runs a second after it was scheduled, so it fetches Controller again and reports a missing one
// instead of relying on the earlier check.
void ParkingManager::kinemate() {
    host::VehicleController* truck = progress::require(Controller, *this, "Controller");
    if (!truck) return;
    if (host::Rigidbody* body = truck->rigidbody()) body->isKinematic = true;
}

void ParkingManager::complete() {
    if (GameManager* level = progress::require(GameManager::instance, *this, "GameManager.instance"))
        level->levelComplete();
}

void ParkingManager::CheckTimeToFinisheD() {
    startSequence(finishRun());
}

host::Sequence ParkingManager::finishRun() {
    co_await host::WaitSeconds{kFinishRunDelay};
    // Looks only at the state on waking: if the bay is unparked at that moment, this run ends and
    // changes nothing.
    if (!isFinish) co_return;
    // Of the many runs started by parked frames, the first to get here does the shutdown; later
    // ones skip it and just set VehcleParked again.
    if (!Score) {
        FinisheD = true;
        Score = true;
        if (host::VehicleController* truck = progress::require(Controller, *this, "Controller")) {
            truck->brakeInput = 1;
            truck->engineRunning = false;
            truck->canControl = false;
            truck->handbrakeInput = 1;
        }
        progress::setActive(controlsCanvas, false, *this, "controlsCanvas");
        // The object to hide is found by position, so the order of children in the scene matters:
        // first child, then that child's third.
        host::SceneObject* first = object().child(0);
        if (host::SceneObject* third = first ? first->child(2) : nullptr)
            third->setActive(false);
        else
            host::logError(progress::describe(*this) + ": has no third child of its first child to hide");
    }
    VehcleParked = true;
}

void ParkingManager::bind(host::ClassBinder<ParkingManager>& b) {
    FIELD(b, t1);
    FIELD(b, t2);
    FIELD(b, TimerCountMen);
    FIELD(b, CountDownText);
    FIELD(b, Controller);
    FIELD(b, isFinish);
    FIELD(b, FinisheD);
    FIELD(b, Score);
    FIELD(b, canLoadinnn);
    FIELD(b, endTime);
    FIELD(b, ParkRenderer);
    FIELD(b, VehcleParked);
    FIELD(b, controlsCanvas);
    METHOD(b, findTruck);
    METHOD(b, kinemate);
    METHOD(b, complete);
    METHOD(b, CheckTimeToFinisheD);
}
