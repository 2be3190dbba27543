/*
 * Runs the nitro booster from the physics step. Presses and releases, from the button or the
 * driver's control, only set flags; fixedUpdate reads noss and then either drains the gauge,
 * pushes and widens the view, or narrows the view. The fill of fillImage is itself the stored
 * amount of nitro, so there is no second counter to keep in step.
 */
#include "game/truck/nos.h"

#include "host/anim/Camera.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Image.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleWheel.h"

#include <string>

void nos::awake() {
    instance = this;
    std::string missing;
    if (!root) missing += " root";
    if (!fillImage) missing += " fillImage";
    if (!chaseCamera) missing += " chaseCamera";
    if (!nosButton) missing += " nosButton";
    if (!missing.empty())
        host::logError(
            "nos on '" + object().path() + "': not set:" + missing +
            "; the booster works without them (no push, an always-empty gauge, no view change, no button)");
}

void nos::followDriver() {
    const auto* controller = root ? root->object().getComponent<host::VehicleController>() : nullptr;
    const bool held = controller && controller->nitroRequested();
    // Acts on the change from not held to held. A control pressed while the button is hidden still
    // sets m_driverHeld below, so after a refill the driver has to let go and press again.
    if (held && !m_driverHeld && nosButton && nosButton->activeInHierarchy()) pressForNos();
    if (!held && m_driverHeld) releaseNos();
    m_driverHeld = held;
}

void nos::fixedUpdate() {
    // Comes first so that a press or release already counts in this same step.
    followDriver();
    if (!noss) {
        DecInFiedOfView();
        return;
    }
    // The Image keeps its fill within 0..1, so an overdrawn gauge reads exactly 0.
    if (fillImage)
        fillImage->setFillAmount(fillImage->fillAmount() - fillAmount * engine().time().fixedDeltaTime);
    // The push comes before the empty check, so the step that drains the last of the gauge still
    // gets its force.
    NosEffect();
    if (!fillImage || fillImage->fillAmount() <= 0) {
        if (nitros) nitros->setActive(false);
        if (nosButton) nosButton->setActive(false);
        noss = false;
        DecInFiedOfView();
        return;
    }
    IncInFiedOfView();
}

void nos::pressForNos() {
    noss = true;
    // ok limits the wheel torque write to the first press; further presses before a release only
    // set noss again.
    if (!ok) {
        for (const auto& wheel : wheel_colliders)
            if (wheel) wheel->motorTorque = 2.0f;
        ok = true;
    }
    host::logDebug("PRESSED");
}

void nos::releaseNos() {
    noss = false;
    if (nitros) nitros->setActive(false);
    ok = false;
}

void nos::activeNos() {
    if (fillImage) fillImage->setFillAmount(1);
    if (nosButton) nosButton->setActive(true);
}

void nos::NosEffect() {
    if (root) root->addRelativeForce(forceDirection * magnitudeOfForce);
    if (nitros) nitros->setActive(true);
}

void nos::IncInFiedOfView() {
    if (!chaseCamera) return;
    // With the default 0.5 per step, going from 60 to 70 degrees takes 20 steps.
    chaseCamera->fieldOfView += fieldChangeFactor;
    if (chaseCamera->fieldOfView >= maxFieldOfView) chaseCamera->fieldOfView = maxFieldOfView;
}

void nos::DecInFiedOfView() {
    if (!chaseCamera) return;
    // With the defaults this is 0.8 per step, so going from 70 back to 60 degrees takes 13 steps,
    // the last one cut off at the minimum.
    chaseCamera->fieldOfView -= fieldChangeFactor + 0.3f;
    if (chaseCamera->fieldOfView <= minFieldOfView) chaseCamera->fieldOfView = minFieldOfView;
}

void nos::bind(host::ClassBinder<nos>& b) {
    FIELD(b, nitros);
    FIELD(b, nosButton);
    FIELD(b, forceDirection);
    FIELD(b, root);
    FIELD(b, magnitudeOfForce);
    FIELD(b, chaseCamera);
    FIELD(b, noss);
    FIELD(b, fillImage);
    FIELD(b, fillAmount);
    FIELD(b, maxFieldOfView);
    FIELD(b, minFieldOfView);
    FIELD(b, fieldChangeFactor);
    FIELD(b, wheel_colliders);
    FIELD(b, ok);
    METHOD(b, pressForNos);
    METHOD(b, releaseNos);
    METHOD(b, activeNos);
    METHOD(b, NosEffect);
    METHOD(b, IncInFiedOfView);
    METHOD(b, DecInFiedOfView);
}
