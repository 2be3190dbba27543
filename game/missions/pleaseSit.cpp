/*
 * Seats a boarding passenger whose collider enters while the gate is open: places and parents it,
 * updates its stop's count, then retags it so that it is not seated again.
 */
#include "game/missions/pleaseSit.h"

#include "game/missions/gateManager.h"
#include "game/missions/manController.h"
#include "game/missions/parkManager.h"
#include "game/progress/SceneRefs.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void pleaseSit::onTriggerEnter(host::Collider& other) {
    const gateManager* gate = gateManager::instance.get();
    if (!gate || !gate->open || !other.object().compareTag("pick")) return;
    manController* passenger = other.object().getComponent<manController>();
    if (!passenger) return;

    host::SceneObject& man = passenger->object();
    man.transform().setPosition(transform().position());
    man.transform().setRotation(transform().rotation());
    man.setParent(&object(), true);

    parkManager* stop = progress::require(passenger->myPickPoint, *passenger, "myPickPoint");
    if (stop) --stop->myPassanger;
    passenger->myState = state::sit;
    passenger->pointIndex = 0;
    passenger->drop = true;
    if (stop) {
        // The count is kept at 0 or above because activeBus tests for exactly 0: a fall from 0 to
        // -1 is put back first.
        if (stop->myPassanger < 0) stop->myPassanger = 0;
        stop->activeBus();
    }
    man.setTag("drop");
}

void pleaseSit::bind(host::ClassBinder<pleaseSit>&) {}
