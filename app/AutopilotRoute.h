#pragma once
// The way through one level for the automatic driver: points to drive through in order, and what
// to do at them (stop, tap a button such as the objective's OK or the bus doors, wait). A step
// without a point only taps and waits. Content puts one route per level in the level scene.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <string>
#include <vector>

namespace app {

struct RouteStep {
    host::Ref<host::SceneObject> point; ///< where to drive; null: tap and wait only
    float speed = 30;                   ///< km/h on the way to the point
    float radius = 4;                   ///< m: the point is reached within this distance
    bool reverse = false;               ///< back towards the point (hitching a trailer)
    bool stop = false;                  ///< come to a standstill at the point
    std::string click;                  ///< object path of a button to tap once there (and stopped)
    float wait = 0;                     ///< real seconds to stand there afterwards

    static void bind(host::RecordBinder<RouteStep>& b) {
        FIELD(b, point);
        FIELD(b, speed);
        FIELD(b, radius);
        FIELD(b, reverse);
        FIELD(b, stop);
        FIELD(b, click);
        FIELD(b, wait);
    }
};

class AutopilotRoute : public host::Component {
public:
    int level = -1; ///< 0-based level index the route belongs to; -1 fits any level
    std::vector<RouteStep> steps;

    static void bind(host::ClassBinder<AutopilotRoute>& b) {
        FIELD(b, level);
        FIELD(b, steps);
    }
};

void registerAutopilotClasses();

} // namespace app
