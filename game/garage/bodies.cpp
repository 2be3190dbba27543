/*
 * Switches the player truck between its bodies, either by a given index or by a random draw. Both
 * ways end in show, which first has usable check the scene data and then changes parts, wheels,
 * controller and flame without further tests on what was checked. A refused body is logged and
 * leaves the truck as it was.
 */
#include "game/garage/bodies.h"

#include "game/truck/TruckSwitchManager.h"
#include "game/truck/nos.h"
#include "host/anim/MeshRenderer.h"
#include "host/core/FieldCodec.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleWheel.h"

#include <string>

namespace {
constexpr std::size_t kControllerWheels = 4; ///< front-left, front-right, rear-left, rear-right
constexpr int kRandomBodies = 7;             ///< a random change draws from 0..6, never 7
} // namespace

void bodies::changeCar(int bodyIndex) {
    show(bodyIndex);
}

void bodies::changeCar() {
    temp = TruckSwitchManager::SELECTED_TRUCK;
    auto& device = host::Device::of(engine());
    int k = device.randomRange(0, kRandomBodies);
    // Draws again until the body differs from the garage's truck: with truck 3 selected, a 3 is
    // drawn again and a 5 is kept.
    while (k == temp)
        k = device.randomRange(0, kRandomBodies);
    index = k;
    temp = k;
    if (changeEffect) {
        // Switching off first gives the effect a fresh activation even when it is still active
        // from the last change.
        changeEffect->setActive(false);
        changeEffect->setActive(true);
    }
    show(k);
}

bool bodies::usable(int k) const {
    auto fail = [&](const std::string& what) {
        host::logError("bodies on '" + object().path() + "': body " + std::to_string(k) + " " + what +
                       "; the truck keeps its body");
        return false;
    };
    // Must come before the list is indexed; show has already limited k to 0..7.
    if (myCarBodies.size() != bodyCount)
        return fail("cannot be shown: myCarBodies has " + std::to_string(myCarBodies.size()) +
                    " entries, not 8");
    const carBodies& b = myCarBodies[static_cast<std::size_t>(k)];
    // Extra points or models are allowed; only a shortage would make show read past the end.
    if (b.wheelPoints.size() < wheelColldiers.size() || b.wheelModels.size() < wheelColldiers.size())
        return fail("has fewer wheel points or wheel models than the truck's " +
                    std::to_string(wheelColldiers.size()) + " wheel colliders");
    // The controller takes models 0 to 3 even if the truck has fewer colliders.
    if (b.wheelModels.size() < kControllerWheels) return fail("has fewer than four wheel models");
    for (std::size_t i = 0; i < wheelColldiers.size(); ++i) {
        if (!wheelColldiers[i] || !wheelColldiers[i]->getComponent<host::VehicleWheel>())
            return fail("cannot move wheel collider " + std::to_string(i) +
                        ": it is missing or has no VehicleWheel");
        if (!b.wheelPoints[i]) return fail("has no wheel point " + std::to_string(i));
    }
    if (!controllerV3) return fail("cannot be shown: controllerV3 is not set");
    return true;
}

void bodies::show(int k) {
    if (k < 0 || k >= bodyCount || !usable(k)) return;
    const carBodies& shown = myCarBodies[static_cast<std::size_t>(k)];

    // A part must belong to one body only: listed under bodies 2 and 5, it would be switched on
    // for 2 and off again at 5.
    for (int b = 0; b < bodyCount; ++b)
        for (const auto& part : myCarBodies[static_cast<std::size_t>(b)].carParts)
            if (part) part->setEnabled(b == k);

    for (std::size_t i = 0; i < wheelColldiers.size(); ++i) {
        // Only the position is taken over; the collider keeps its rotation.
        wheelColldiers[i]->transform().setPosition(shown.wheelPoints[i]->transform().position());
        wheelColldiers[i]->getComponent<host::VehicleWheel>()->wheelModel = shown.wheelModels[i];
    }
    controllerV3->frontLeftWheelModel = shown.wheelModels[0];
    controllerV3->frontRightWheelModel = shown.wheelModels[1];
    controllerV3->rearLeftWheelModel = shown.wheelModels[2];
    controllerV3->rearRightWheelModel = shown.wheelModels[3];

    // The flame moves to the new body lit exactly when the old one was lit. The old one goes dark
    // before the new one lights, so re-showing the same body keeps its lit flame lit.
    nos* booster = object().getComponent<nos>();
    // A truck without a booster has still changed its body by now.
    if (!booster) return;
    host::SceneObject* old = booster->nitros.get();
    host::SceneObject* next = shown.nitro.get();
    if (old && old->activeSelf()) {
        old->setActive(false);
        if (next) next->setActive(true);
    } else if (next) {
        next->setActive(false);
    }
    // If this body has no flame the booster is left without one, and the next body's flame then
    // starts dark.
    booster->nitros = shown.nitro;
}

void bodies::bind(host::ClassBinder<bodies>& b) {
    FIELD(b, myCarBodies);
    FIELD(b, wheelColldiers);
    FIELD(b, controllerV3);
    FIELD(b, changeEffect);
    FIELD(b, coms);
    FIELD(b, index);
    // The cast picks the overload that takes an index; the random one is not bound.
    b.method("changeCar", static_cast<void (bodies::*)(int)>(&bodies::changeCar));
}
