/*
 * Spends a travel budget of speed times the fixed step along the waypoint list, then writes
 * position and facing once at the end of the step. Distance left over at one waypoint is carried
 * on towards the next, so passing a point costs no travel. The waypoint index and the finished
 * flag hold the progress between steps; once the flag is set, nothing here clears it.
 */
#include "host/vehicle/PathFollower.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <cmath>

namespace host {

void PathFollower::changeSpeed(float newSpeed) {
    if (!std::isfinite(newSpeed) || newSpeed < 0) {
        logError("PathFollower on '" + object().path() + "': speed must be a finite number >= 0, got " +
                 std::to_string(newSpeed) + "; keeping " + std::to_string(speed));
        return;
    }
    speed = newSpeed;
}

void PathFollower::fixedUpdate() {
    const int count = static_cast<int>(waypoints.size());
    // Written as a negated test so that a NaN put straight into the field also stops here.
    if (count == 0 || m_finished || !(speed > 0)) return;
    if (currentWaypoint < 0 || currentWaypoint >= count) currentWaypoint = 0;
    float budget = speed * engine().time().fixedDeltaTime;
    glm::vec3 at = transform().position();
    glm::vec3 heading{0.0f};
    // A step may pass several close waypoints; each missing waypoint is skipped, at most one lap.
    for (int visited = 0; visited <= count && budget > 0; ++visited) {
        // With a budget of 0.5 m and waypoints 0.2 m and then 1 m further on, the first takes 0.2
        // and the remaining 0.3 goes towards the second.
        const SceneObject* next = waypoints[static_cast<std::size_t>(currentWaypoint)].get();
        if (next) {
            const glm::vec3 to = next->transform().position() - at;
            const float left = glm::length(to);
            if (left > budget) {
                heading = to / left;
                at += heading * budget;
                budget = 0;
                break;
            }
            // Already standing on the waypoint gives no direction, and dividing by zero would give
            // NaN, so the earlier heading stays.
            if (left > 1e-6f) heading = to / left;
            at = next->transform().position();
            budget -= left;
        }
        if (currentWaypoint + 1 >= count && !loop) {
            m_finished = true;
            break;
        }
        currentWaypoint = (currentWaypoint + 1) % count;
    }
    transform().setPosition(at);
    if (faceDirection && glm::length(heading) > 0) transform().lookAt(at + heading);
}

} // namespace host
