#pragma once
// One bus passenger. Waiting at its stop it idles; once its stop opens the doors it walks the
// bus's boarding path from way point to way point (the way-point volumes advance `pointIndex`),
// then to its seat, where a seat volume sits it down. At its drop-off stop it walks the alighting
// path, and keeps walking when the doors close.
//
// Boarding passengers move only while the doors are open. Each step moves the passenger along
// `direction` in its own frame and then turns it to face the point it walks to. A way point or
// seat that the scene data does not have (an index past the end of a path) leaves the passenger
// standing; it is reported once.
#include "game/missions/state.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <glm/glm.hpp>
#include <vector>

namespace host {
class Animator;
class SceneObject;
} // namespace host
class myWayPoints;
class parkManager;

class manController : public host::Component {
public:
    state myState = state::idle;
    float moveSpeed = 0;          ///< metres per second
    glm::vec3 direction{0, 0, 1}; ///< step direction in its own frame
    bool walk = false, idle = false, sit = false;
    float mySpeed = 0;                  ///< metres per second: moveSpeed while walking, else 0
    host::Ref<host::Animator> myAnim;   ///< has the states "idle", "walk" and "sit"
    host::Ref<myWayPoints> busWayPoint; ///< the bus's paths, taken 1 s after start
    int pointIndex = 0;                 ///< way point walked to on the current path
    int mySeatIndex = 0;                ///< child of `seats` this passenger sits on
    host::Ref<host::SceneObject> seats; ///< the bus's seat group, taken 1 s after start
    host::Ref<parkManager> myPickPoint;
    host::Ref<parkManager> myDropPoint;
    bool arrived = false; ///< the end of the boarding path is reached
    bool drop = false;    ///< seated: it now belongs to the alighting phase

    void start() override;
    void update() override;
    /// Applies `s` to the flags, the speed and the animation; other values change nothing.
    void iAmDoing(state s);
    void waypoit();

    static void bind(host::ClassBinder<manController>& b);

private:
    enum Target : unsigned { BoardingPoint = 1, Seat = 2, DropPoint = 4 };
    /// The way point `pointIndex` of `path`; nullptr (reported once per kind) when there is none.
    host::SceneObject* pathPoint(const std::vector<host::Ref<host::SceneObject>>& path, Target kind,
                                 const char* field);
    host::SceneObject* seat();
    void stepToward(const host::SceneObject* target);
    bool reportOnce(Target kind);
    unsigned m_reported = 0;
};
