/*
 * Turns the physics engine's stay and exit events into writes to one occupancy flag on the bay,
 * picked by tNum. The bay polls those flags in its own update, so nothing is called on it from
 * here.
 */
#include "game/missions/ParkingTrigger.h"

#include "game/missions/EuroTruckJoint.h"
#include "game/missions/ParkingManager.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/ui/Text.h"

namespace {
bool counts(const host::Collider& other) {
    const host::SceneObject& o = other.object();
    return o.compareTag("Player") || o.compareTag("Trailer");
}
} // namespace

// Stays arrive every physics step, so the references are checked once, here.
void ParkingTrigger::start() {
    if (!warning) progress::reportMissing(*this, "warning");
    if (!tManager) progress::reportMissing(*this, "tManager");
}

void ParkingTrigger::onTriggerStay(host::Collider& other) {
    if (!counts(other)) return;
    // The coupling is read on each stay, not on entry, so a trailer hitched while already inside
    // counts from the next stay event.
    EuroTruckJoint* coupling = EuroTruckJoint::instance.get();
    if (!coupling && !m_reportedNoCoupling) {
        // A parking level needs its trailer coupling; without one the trailer can never count
        // as hitched.
        host::logError(progress::describe(*this) +
                       ": the level has no EuroTruckJoint; the trailer counts as unhitched");
        m_reportedNoCoupling = true;
    }
    if (coupling && coupling->attached) {
        mark(true);
        return;
    }
    if (host::Text* text = warning.get()) text->object().setActive(true);
}

// Clears the flag without asking about the hitch. If another counted collider is still inside, its
// next stay sets the flag again.
void ParkingTrigger::onTriggerExit(host::Collider& other) {
    if (counts(other)) mark(false);
}

void ParkingTrigger::mark(bool occupied) {
    ParkingManager* bay = tManager.get();
    // A missing bay was already reported at start, so it is passed over quietly here.
    if (!bay) return;
    if (tNum == 1) bay->t1 = occupied;
    if (tNum == 2) bay->t2 = occupied;
}

void ParkingTrigger::bind(host::ClassBinder<ParkingTrigger>& b) {
    FIELD(b, tNum);
    FIELD(b, warning);
    FIELD(b, tManager);
}
