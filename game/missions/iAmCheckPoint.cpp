/*
 * Writes its own object into resetPlayer's currentCheckPoint when an object tagged "Player"
 * enters, overwriting the previous one, so re-entering an earlier volume moves the record back.
 */
#include "game/missions/iAmCheckPoint.h"

#include "game/missions/resetPlayer.h"
#include "game/progress/SceneRefs.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void iAmCheckPoint::onTriggerEnter(host::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (resetPlayer* reset = progress::require(mReset, *this, "mReset")) reset->currentCheckPoint = &object();
}

void iAmCheckPoint::bind(host::ClassBinder<iAmCheckPoint>& b) {
    FIELD(b, mReset);
}
