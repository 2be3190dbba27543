#pragma once
// The automatic driver. Before each frame it looks at the active player vehicle and the level's
// route and sets the driver input a player would (throttle, brake, steer, handbrake, reverse
// gear) or taps a button; it never moves the vehicle itself.
//
// Steering aims the front (or, backing up, the rear) at the next point; speed follows the step's
// speed, slower in sharp turns and when closing on a stop.
#include "host/core/Handle.h"

#include <cstddef>
#include <functional>
#include <string>

namespace host {
class Engine;
class VehicleController;
} // namespace host

namespace app {

class AutopilotRoute;

class Autopilot {
public:
    /// `level`: the 0-based level whose route to follow (routes for -1 fit any).
    Autopilot(host::Engine& engine, int level, float frameDelta);
    /// Follows the route of whichever level `level` names when asked (the level being played).
    Autopilot(host::Engine& engine, std::function<int()> level, float frameDelta);

    void beforeFrame();
    /// True once the route has been driven to its end.
    bool finished() const { return m_finished; }
    /// Where it is, for messages ("step 3 of 7").
    std::string progress() const;

private:
    AutopilotRoute* route();
    void drive(host::VehicleController& vehicle, float targetSpeed, float steer, bool reverse);
    void brakeToStand(host::VehicleController& vehicle);
    /// After arriving: tap, then wait; true when the step is done.
    bool act();

    host::Engine& m_engine;
    std::function<int()> m_level;
    float m_frameDelta;
    host::Ref<AutopilotRoute> m_route; ///< the route being driven
    int m_routeLevel = -2;
    std::size_t m_step = 0;
    bool m_tapped = false;
    float m_waited = 0;
    bool m_finished = false;
};

} // namespace app
