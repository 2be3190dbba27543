#pragma once
// Moves its object along a list of waypoints at `speed`, in physics steps (so a kinematic body on
// the object pushes what it meets, and time scale 0 stops it). After the last waypoint it goes
// back to the first when `loop` is set, and stops otherwise.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <vector>

namespace host {

class PathFollower : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;
    float speed = 5.0f; ///< metres per second
    bool loop = true;
    bool faceDirection = true; ///< turn the object to face where it goes
    int currentWaypoint = 0;   ///< index of the waypoint being driven to

    static void bind(ClassBinder<PathFollower>& b) {
        FIELD(b, waypoints);
        FIELD(b, speed);
        FIELD(b, loop);
        FIELD(b, faceDirection);
        FIELD(b, currentWaypoint);
    }

    void fixedUpdate() override;
    /// Goes on at `newSpeed` metres per second from the next step (0 stops it where it is).
    void changeSpeed(float newSpeed);
    bool finished() const { return m_finished; }

private:
    bool m_finished = false;
};

} // namespace host
