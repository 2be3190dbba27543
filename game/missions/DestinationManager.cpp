/*
 * Two ways in lead to one end. A tagged truck entering the trigger switches cameras, starts the
 * fireworks and sounds, and leaves the freeze and the completion to timers; a solid hit goes
 * straight to completion. Both finish in gameComplete(), which passes the result to the level
 * controller found at start.
 */
#include "game/missions/DestinationManager.h"

#include "game/progress/GameManager.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Collision.h"
#include "host/physics/Rigidbody.h"

namespace {
// Both delays count from the same entry, so the truck stands frozen for 6 seconds before the level
// completes.
constexpr float kStopDelay = 1.0f;     ///< game seconds from the entry to freezing the truck
constexpr float kCompleteDelay = 7.0f; ///< game seconds from the entry to completing the level
} // namespace

void DestinationManager::awake() {
    progress::setActive(fireWorks, false, *this, "fireWorks");
    progress::setActive(DestinationCamra, false, *this, "DestinationCamra");
}

void DestinationManager::start() {
    mGameManager = engine().findComponent<GameManager>();
}

void DestinationManager::onTriggerEnter(host::Collider& other) {
    host::SceneObject& arriving = other.object();
    if (!arriving.compareTag(Tag)) return;
    host::logDebug("inside the triggerEnter" + arriving.name());
    showFireWorks();
    // The collider may sit on a child of the truck's body; the body is what has to stop.
    host::Rigidbody* body = arriving.getComponent<host::Rigidbody>();
    // Kept in a field because stopTheTruck() runs later and takes no argument; a further entry
    // before then replaces the body to be frozen.
    playerRigidbody = body ? body : other.attachedRigidbody();
    // Both calls are scheduled by method name, so the strings must match the methods bound below.
    invoke("stopTheTruck", kStopDelay);
    invoke("gameComplete", kCompleteDelay);
}

void DestinationManager::onCollisionEnter(const host::Collision& collision) {
    if (collision.tag != Tag) return;
    // The collision may carry no object, in which case the logged name is empty.
    host::logDebug("inside the CollsionEnter" +
                   (collision.object ? collision.object->name() : std::string()));
    gameComplete();
}

void DestinationManager::showFireWorks() {
    progress::setActive(DestinationCamra, true, *this, "DestinationCamra");
    // The driving camera goes off only after the destination camera is on, so the handover has no
    // step with both hidden.
    progress::setActive(carCamra, false, *this, "carCamra");
    progress::setActive(fireWorks, true, *this, "fireWorks");
    if (GameManager* level = progress::require(mGameManager, *this, "mGameManager"))
        level->playLevelCompleteSounds();
}

void DestinationManager::stopTheTruck() {
    if (host::Rigidbody* body = progress::require(playerRigidbody, *this, "playerRigidbody"))
        body->isKinematic = true;
}

void DestinationManager::gameComplete() {
    if (GameManager* level = progress::require(mGameManager, *this, "mGameManager")) level->levelComplete();
}

void DestinationManager::bind(host::ClassBinder<DestinationManager>& b) {
    FIELD(b, mGameManager);
    FIELD(b, playerRigidbody);
    FIELD(b, fireWorks);
    FIELD(b, carCamra);
    FIELD(b, DestinationCamra);
    FIELD(b, Tag);
    METHOD(b, showFireWorks);
    METHOD(b, stopTheTruck);
    METHOD(b, gameComplete);
}
