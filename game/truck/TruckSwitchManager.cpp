/*
 * Sets up the level's truck in two stages. awake publishes the component and hands the placement a
 * callback, start makes p1 the active vehicle, and activatetruck, reached through that callback,
 * switches the truck on and tunes it. The controller setters write to the active vehicle in
 * VehicleSettings, not to currentTruck, so nowInP1 has to run before them. SELECTED_TRUCK and the
 * UP_GRADE stats are static state that carries the garage's choices into the scene.
 */
#include "game/truck/TruckSwitchManager.h"

#include "game/garage/UP_GRADE.h"
#include "game/garage/bodies.h"
#include "game/missions/lookat.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/truck/TruckTuning.h"
#include "game/truck/nos.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Outline.h"
#include "host/vehicle/MiniMap.h"
#include "host/vehicle/MiniMapCompass.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleSettings.h"

#include <string>

namespace {
// The values are indexes into allOutLIne, so they must follow the order in which the highlights
// are set there. The enum is unscoped so that they pass to highlight as plain std::size_t.
enum Highlight : std::size_t { Buttons = 0, Wheel = 1, Tilt = 2 };

/// The placement's way to this level's truck: it cannot name this subsystem, which builds on it.
void activateLevelTruck(host::Engine& engine) {
    TruckSwitchManager* manager = TruckSwitchManager::instance.get();
    // The static instance may belong to another engine in the same process; a call for an engine
    // that does not own it does nothing.
    if (manager && &manager->engine() == &engine) manager->activatetruck();
}
} // namespace

void TruckSwitchManager::awake() {
    instance = this;
    PlayerPositionManager::activateTruck = &activateLevelTruck;
    // Done in awake so that the override is in place before start and activation; being static, it
    // also outlives this scene.
    if (testing) SELECTED_TRUCK = whichPlayer;
}

void TruckSwitchManager::start() {
    nowInP1();
    useBTNnow();
}

void TruckSwitchManager::nowInP1() {
    if (!p1) {
        host::logError("TruckSwitchManager on '" + object().path() +
                       "': p1 is not set; there is no player truck");
        return;
    }
    auto* controller = p1->getComponent<host::VehicleController>();
    if (!controller)
        host::logError("TruckSwitchManager on '" + object().path() + "': p1 '" + p1->path() +
                       "' has no VehicleController; it cannot be the player vehicle");
    // Written even when controller is null: the controller setters then log and change nothing
    // instead of tuning the vehicle that was active before.
    host::VehicleSettings::of(engine()).activePlayerVehicle = controller;
    currentTruck = p1;
    if (target) target->target = p1;
    if (compassTaget) compassTaget->target = p1;
}

// One truck object serves every level: the five entry points are the same on purpose.
void TruckSwitchManager::nowInP2() {
    nowInP1();
}
void TruckSwitchManager::nowInP3() {
    nowInP1();
}
void TruckSwitchManager::nowInP4() {
    nowInP1();
}
void TruckSwitchManager::nowInP5() {
    nowInP1();
}

void TruckSwitchManager::switchManager(int levelNumber) {
    switch (levelNumber) {
    case 0:
        nowInP1();
        break;
    case 1:
        nowInP2();
        break;
    case 2:
        nowInP3();
        break;
    case 3:
        nowInP4();
        break;
    case 4:
        nowInP5();
        break;
    default:
        break;
    }
}

void TruckSwitchManager::activatetruck() {
    if (!currentTruck) {
        host::logError("TruckSwitchManager on '" + object().path() + "': no current truck to activate");
        return;
    }
    currentTruck->setActive(true);
    if (ctarget)
        ctarget->target = currentTruck;
    else
        host::logError("TruckSwitchManager on '" + object().path() +
                       "': ctarget is not set; no camera follows the truck");
    // Looked up before setNitro, which writes through mNos. On a truck without a nos it becomes
    // null and only the nitro tuning is skipped.
    mNos = currentTruck->getComponent<nos>();
    setHandling();
    setPower();
    setAccerlaration();
    setNitro();
    host::logDebug(std::to_string(SELECTED_TRUCK));
    // setCar is named by a string here, so renaming the method means changing this line as well as
    // its entry in bind.
    invoke("setCar", 0.1f);
}

namespace {
// Shared guard of the three controller setters: gives the active vehicle, or null after logging an
// error, so that each setter can simply skip its write.
host::VehicleController* tuned(const host::Component& self, host::Engine& engine) {
    auto* controller = host::VehicleSettings::of(engine).activePlayerVehicle.get();
    if (!controller)
        host::logError("TruckSwitchManager on '" + self.object().path() +
                       "': there is no active player vehicle to tune");
    return controller;
}
} // namespace

void TruckSwitchManager::setHandling() {
    if (auto* controller = tuned(*this, engine())) {
        const auto assist = truck::handlingAssistFor(UP_GRADE::SelectedHandling);
        controller->steerHelperLinearStrength = assist.linear;
        controller->steerHelperAngularStrength = assist.angular;
        controller->tractionHelperStrength = assist.traction;
    }
}

void TruckSwitchManager::setPower() {
    if (auto* controller = tuned(*this, engine()))
        controller->engineTorque = truck::engineTorqueFor(UP_GRADE::SelectedPower);
}

void TruckSwitchManager::setAccerlaration() {
    if (auto* controller = tuned(*this, engine()))
        controller->maxEngineRPM = truck::maxEngineRpmFor(UP_GRADE::SelectedAccerlaration);
}

void TruckSwitchManager::setNitro() {
    if (!mNos) {
        host::logError("TruckSwitchManager on '" + object().path() +
                       "': the current truck has no nos; nitro not tuned");
        return;
    }
    // fillAmount is the booster's drain per second, not the level of its gauge: a stat of 0.5 sets
    // it to 0.16.
    if (const auto rate = truck::nitroDrainRateFor(UP_GRADE::SelectedNitro)) mNos->fillAmount = *rate;
}

void TruckSwitchManager::setCar() {
    if (!body) {
        host::logError("TruckSwitchManager on '" + object().path() +
                       "': body is not set; the truck keeps its body");
        return;
    }
    body->changeCar(SELECTED_TRUCK);
}

void TruckSwitchManager::useBTNnow() {
    host::VehicleSettings::of(engine()).mobileInputMode = host::MobileInputMode::TouchButtons;
    highlight(Buttons);
}

void TruckSwitchManager::useStreeingNow() {
    host::VehicleSettings::of(engine()).mobileInputMode = host::MobileInputMode::SteeringWheel;
    highlight(Wheel);
}

void TruckSwitchManager::useTiltNow() {
    host::VehicleSettings::of(engine()).mobileInputMode = host::MobileInputMode::Tilt;
    highlight(Tilt);
}

void TruckSwitchManager::highlight(std::size_t lit) {
    // A wrong count is logged but does not stop the loop: the highlights present are still
    // switched and empty slots are skipped. With lit = 1, entry 1 is enabled while entries 0 and 2
    // are disabled.
    if (allOutLIne.size() != 3)
        host::logError("TruckSwitchManager on '" + object().path() +
                       "': allOutLIne needs 3 highlights, has " + std::to_string(allOutLIne.size()));
    for (std::size_t i = 0; i < allOutLIne.size(); ++i)
        if (allOutLIne[i]) allOutLIne[i]->setEnabled(i == lit);
}

void TruckSwitchManager::bind(host::ClassBinder<TruckSwitchManager>& b) {
    FIELD(b, currentTruck);
    FIELD(b, mNos);
    FIELD(b, whichPlayer);
    FIELD(b, target);
    FIELD(b, compassTaget);
    FIELD(b, allOutLIne);
    FIELD(b, p1);
    FIELD(b, ctarget);
    FIELD(b, testing);
    FIELD(b, body);
    METHOD(b, activatetruck);
    METHOD(b, setHandling);
    METHOD(b, setPower);
    METHOD(b, setAccerlaration);
    METHOD(b, setNitro);
    METHOD(b, setCar);
    METHOD(b, nowInP1);
    METHOD(b, nowInP2);
    METHOD(b, nowInP3);
    METHOD(b, nowInP4);
    METHOD(b, nowInP5);
    METHOD(b, switchManager);
    METHOD(b, useBTNnow);
    METHOD(b, useStreeingNow);
    METHOD(b, useTiltNow);
}
