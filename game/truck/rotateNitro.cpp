/*
 * Turns the pickup every frame and, when a vehicle enters its trigger, refills the booster and
 * switches the pickup off. Objects without a VehicleController pass through with no effect.
 */
#include "game/truck/rotateNitro.h"

#include "game/truck/nos.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleController.h"

void rotateNitro::update() {
    // Scaling by the frame time keeps the spin rate independent of the frame rate.
    transform().rotate(R_Direction * speed * engine().time().deltaTime);
}

void rotateNitro::onTriggerEnter(host::Collider& other) {
    // A truck's collider may sit on a child of the object that carries the controller.
    const host::Rigidbody* body = other.attachedRigidbody();
    if (!other.object().getComponent<host::VehicleController>() &&
        !(body && body->object().getComponent<host::VehicleController>()))
        return;
    if (!nos::instance) {
        host::logError("rotateNitro on '" + object().path() +
                       "': a truck took it but there is no nitro booster; the pickup stays");
        return;
    }
    // Refills the booster that woke last, which is not looked up on the vehicle that entered.
    nos::instance->activeNos();
    object().setActive(false);
}

void rotateNitro::bind(host::ClassBinder<rotateNitro>& b) {
    FIELD(b, R_Direction);
    FIELD(b, speed);
}
