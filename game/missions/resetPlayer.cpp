/*
 * Moves the truck back on request, by one of two routes. Half a second after start it stores the
 * active truck and hands itself to the button's handler. resetMe then either places the truck at
 * `currentCheckPoint` itself, when a trailer is attached, or leaves the placement to
 * PlayerPositionManager for the current level. Only the checkpoint route uses `currentPlayer`.
 */
#include "game/missions/resetPlayer.h"

#include "game/missions/EuroTruckJoint.h"
#include "game/missions/checkPointgeter.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/SceneRefs.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Rigidbody.h"

namespace {
constexpr float kFindTruckDelay = 0.5f; ///< game seconds: the truck is active by then
}

void resetPlayer::start() {
    invoke("getCurrentTruck", kFindTruckDelay);
}

void resetPlayer::getCurrentTruck() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    currentPlayer = trucks ? trucks->currentTruck.get() : nullptr;
    if (!currentPlayer) host::logError(progress::describe(*this) + ": there is no active truck to reset");
    // The button is linked even when no truck was found; the checkpoint route then moves nothing.
    if (checkPointgeter* button = progress::require(checkpointergetter, *this, "checkpointergetter"))
        button->resetPlayr = this;
}

void resetPlayer::resetMe() {
    EuroTruckJoint* coupling = EuroTruckJoint::instance.get();
    if (coupling && coupling->attached) {
        toCheckPoint();
        return;
    }
    PlayerPositionManager* placement = PlayerPositionManager::instance.get();
    if (!placement) {
        host::logError(progress::describe(*this) +
                       ": the level has no PlayerPositionManager to put the truck back");
        return;
    }
    placement->setPlayerPosition(PlayerPositionManager::currentLevel);
}

void resetPlayer::toCheckPoint() {
    host::SceneObject* truck = progress::require(currentPlayer, *this, "currentPlayer");
    host::SceneObject* checkPoint = progress::require(currentCheckPoint, *this, "currentCheckPoint");
    if (!truck || !checkPoint) return;
    host::Rigidbody* body = truck->getComponent<host::Rigidbody>();
    if (body) body->isKinematic = true;
    truck->transform().setPosition(checkPoint->transform().position());
    truck->transform().setRotation(checkPoint->transform().rotation());
    // The body must be dynamic again, or physics would no longer drive the truck; the flag ends
    // false whatever it was before. A truck without a body is still moved.
    if (body) body->isKinematic = false;
}

void resetPlayer::bind(host::ClassBinder<resetPlayer>& b) {
    FIELD(b, currentCheckPoint);
    FIELD(b, currentPlayer);
    FIELD(b, checkpointergetter);
    METHOD(b, getCurrentTruck);
    METHOD(b, resetMe);
}
