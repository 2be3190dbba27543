/*
 * Switches a path follower between two speeds from trigger callbacks. start caches the follower,
 * and both callbacks go through setSpeed, which does nothing while that handle is empty.
 */
#include "game/missions/controller.h"

#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/vehicle/PathFollower.h"

void controller::start() {
    mMove = object().getComponent<host::PathFollower>();
    if (!mMove) host::logError(progress::describe(*this) + ": its object has no PathFollower to slow down");
}

void controller::onTriggerStay(host::Collider& other) {
    // Applied on stay, not on enter, so the speed is set again for as long as the player overlaps.
    if (other.object().compareTag("Player")) setSpeed(stopSpeed);
}

void controller::onTriggerExit(host::Collider& other) {
    if (other.object().compareTag("Player")) setSpeed(moveSpeed);
}

void controller::setSpeed(float speed) {
    if (host::PathFollower* follower = mMove.get()) follower->changeSpeed(speed);
}

void controller::bind(host::ClassBinder<controller>& b) {
    FIELD(b, mMove);
    FIELD(b, stopSpeed);
    FIELD(b, moveSpeed);
}
