/*
 * Logs the name of an entering object tagged "Player" and changes no state.
 */
#include "game/missions/levelup.h"

#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void levelup::onTriggerEnter(host::Collider& other) {
    if (other.object().compareTag("Player")) host::logDebug("Collided" + other.object().name());
}
