/*
 * Moves and animates a passenger. start queues waypoit, which takes the way points and seat group
 * from the active truck. update then picks a target from the door state, the arrived and drop
 * flags and the tag, and stepToward moves the passenger. Distance to the target is not measured
 * here: trigger volumes such as indexChanger advance pointIndex, and update reads the new value.
 */
#include "game/missions/manController.h"

#include "game/missions/gateManager.h"
#include "game/missions/myWayPoints.h"
#include "game/missions/parkManager.h"
#include "game/progress/SceneRefs.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/anim/Animator.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <string>

namespace {
constexpr float kFindBusDelay = 1.0f; ///< game seconds: the bus is the active truck by then
}

void manController::start() {
    invoke("waypoit", kFindBusDelay);
    iAmDoing(myState);
}

void manController::waypoit() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    host::SceneObject* bus = trucks ? trucks->currentTruck.get() : nullptr;
    if (!bus) {
        host::logError(progress::describe(*this) +
                       ": there is no active bus to take the paths and seats from");
        return;
    }
    busWayPoint = bus->getComponentInChildren<myWayPoints>(true);
    if (!busWayPoint)
        host::logError(progress::describe(*this) + ": the bus '" + bus->path() + "' has no myWayPoints");
    // The seat group is found by position, not by name: child 0 of the bus, then child 0 of that.
    // Reordering those children would change what passengers treat as seats.
    host::SceneObject* frame = bus->child(0);
    seats = frame ? frame->child(0) : nullptr;
    if (!seats)
        host::logError(progress::describe(*this) + ": the bus '" + bus->path() +
                       "' has no seat group (the first child of its first child)");
}

void manController::update() {
    const gateManager* gate = gateManager::instance.get();
    myWayPoints* paths = busWayPoint.get();
    if (gate && gate->open) {
        if (myState == state::walk && !arrived) {
            if (paths) {
                stepToward(pathPoint(paths->allWayPoints, BoardingPoint, "allWayPoints"));
                host::logDebug("1");
            }
        } else if (paths && arrived && !drop) {
            stepToward(seat());
            host::logDebug("2");
        }
    }
    // This stands outside the door check, so alighting does not depend on the doors. Either tag
    // will do, which lets a passenger re-tagged "change" by indexChanger keep walking.
    if (myState == state::walk && (object().compareTag("drop") || object().compareTag("change"))) {
        host::logDebug("3");
        if (drop && paths) {
            stepToward(pathPoint(paths->dropWayPoints, DropPoint, "dropWayPoints"));
            host::logDebug("4");
        }
    }
    // Applied again on each update, so a myState written from elsewhere takes effect here; the
    // steps above still used the previous speed.
    iAmDoing(myState);
}

void manController::iAmDoing(state s) {
    if (s != state::idle && s != state::walk && s != state::sit) return;
    // Past the check above, exactly one of the three flags ends up true.
    walk = s == state::walk;
    idle = s == state::idle;
    sit = s == state::sit;
    mySpeed = walk ? moveSpeed : 0;
    if (host::Animator* animator = myAnim.get()) animator->play(walk ? "walk" : sit ? "sit" : "idle");
}

host::SceneObject* manController::pathPoint(const std::vector<host::Ref<host::SceneObject>>& path,
                                            Target kind, const char* field) {
    // With 4 way points, indices 0 to 3 are usable; 4 falls through to the report, as does an
    // empty handle. The sign test comes first because a negative index cast to size_t would become
    // a huge number.
    if (pointIndex >= 0 && static_cast<std::size_t>(pointIndex) < path.size())
        if (host::SceneObject* point = path[static_cast<std::size_t>(pointIndex)].get()) return point;
    if (reportOnce(kind))
        host::logError(progress::describe(*this) + ": the bus's myWayPoints has no '" + field + "/" +
                       std::to_string(pointIndex) + "' (" + std::to_string(path.size()) +
                       " way points); the passenger stands still");
    return nullptr;
}

host::SceneObject* manController::seat() {
    host::SceneObject* group = seats.get();
    host::SceneObject* chosen =
        group && mySeatIndex >= 0 ? group->child(static_cast<std::size_t>(mySeatIndex)) : nullptr;
    if (!chosen && reportOnce(Seat))
        host::logError(progress::describe(*this) + ": the bus has no seat " + std::to_string(mySeatIndex) +
                       "; the passenger stands still");
    return chosen;
}

void manController::stepToward(const host::SceneObject* target) {
    if (!target) return;
    // With direction (0, 0, 1), speed 1.5 and a 0.02 s frame, the step is 0.03 m along the local z
    // axis. Moving comes before turning, so the step follows the facing the passenger already had.
    transform().translate(direction * mySpeed * engine().time().deltaTime, host::Space::Self);
    transform().lookAt(target->transform().position());
}

bool manController::reportOnce(Target kind) {
    // Each kind is its own bit: after a missing boarding point and a missing seat the mask is 1 |
    // 2 = 3, and a missing drop point (4) is still reported. A second bad index of the same kind
    // stays silent.
    if (m_reported & kind) return false;
    m_reported |= kind;
    return true;
}

void manController::bind(host::ClassBinder<manController>& b) {
    FIELD(b, myState);
    FIELD(b, moveSpeed);
    FIELD(b, direction);
    FIELD(b, walk);
    FIELD(b, idle);
    FIELD(b, sit);
    FIELD(b, mySpeed);
    FIELD(b, myAnim);
    FIELD(b, busWayPoint);
    FIELD(b, pointIndex);
    FIELD(b, mySeatIndex);
    FIELD(b, seats);
    FIELD(b, myPickPoint);
    FIELD(b, myDropPoint);
    FIELD(b, arrived);
    FIELD(b, drop);
    METHOD(b, waypoit);
}
