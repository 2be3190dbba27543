/*
 * Turns a list of route steps into driver input, one decision per call of beforeFrame(). It
 * fetches the route through route(), then either steers towards the current step's point or brakes
 * and lets act() do the tap and the wait. The step index, the tapped flag and the waited time
 * describe one step, so they are reset together whenever the step advances or a new route is taken
 * up.
 */
#include "app/Autopilot.h"

#include "app/AutopilotRoute.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr float kStandstill = 0.8f; ///< km/h

} // namespace

Autopilot::Autopilot(host::Engine& engine, int level, float frameDelta)
    : Autopilot(
          engine, [level] { return level; }, frameDelta) {}

Autopilot::Autopilot(host::Engine& engine, std::function<int()> level, float frameDelta)
    : m_engine(engine), m_level(std::move(level)), m_frameDelta(frameDelta) {}

AutopilotRoute* Autopilot::route() {
    // The scene is searched only when the route in use is gone (another scene, or the same one
    // loaded again for a restart or the next level) or the level changed; a new route starts over.
    const int level = m_level();
    if (AutopilotRoute* kept = m_route.get(); kept && m_routeLevel == level) return kept;
    AutopilotRoute* found = nullptr;
    // An exact level match ends the search at once, while a route for -1 is only kept as a
    // fallback and can still be replaced by an exact match further on.
    for (AutopilotRoute* r : m_engine.findComponents<AutopilotRoute>()) {
        if (r->level == level) {
            found = r;
            break;
        }
        if (r->level == -1 && !found) found = r;
    }
    if (found) {
        m_route = found;
        m_routeLevel = level;
        m_step = 0;
        m_tapped = false;
        m_waited = 0;
        m_finished = false;
    }
    return found;
}

// Counts from 1, so once the route is done the number is one more than the route has steps.
std::string Autopilot::progress() const {
    return "step " + std::to_string(m_step + 1) + " of the route in scene \"" +
           m_engine.scenes().activeSceneName() + "\"";
}

void Autopilot::drive(host::VehicleController& vehicle, float targetSpeed, float steer, bool reverse) {
    host::DriverInput& in = host::VehicleSettings::of(m_engine).input;
    const float along = reverse ? -vehicle.forwardSpeed() : vehicle.forwardSpeed();
    in.steer = std::clamp(steer, -1.0f, 1.0f);
    in.reverseGear = reverse;
    in.handbrake = false;
    // Speeds are measured along the wanted direction, so a negative value means rolling against
    // it.
    if (along < -kStandstill) { // rolling the wrong way: stop first
        in.throttle = 0;
        in.brake = 1;
        return;
    }
    const float error = targetSpeed - along;
    // A target of 30 at 26 km/h gives 4 / 8 = 0.5 throttle; the floor of 0.25 keeps the last few
    // km/h from fading out. Up to 4 km/h too fast it merely coasts, and at 6 over it brakes with 6
    // / 15 = 0.4.
    in.throttle = error > 0 ? std::clamp(error / 8.0f, 0.25f, 1.0f) : 0.0f;
    in.brake = error < -4 ? std::clamp(-error / 15.0f, 0.2f, 1.0f) : 0.0f;
}

void Autopilot::brakeToStand(host::VehicleController& vehicle) {
    host::DriverInput& in = host::VehicleSettings::of(m_engine).input;
    in.throttle = 0;
    in.steer = 0;
    in.reverseGear = false;
    in.brake = std::abs(vehicle.forwardSpeed()) > kStandstill ? 1.0f : 0.0f;
    // The handbrake comes on from 2.4 km/h down, so it already holds the vehicle when the foot
    // brake lets go at 0.8.
    in.handbrake = vehicle.speed() <= 3 * kStandstill;
}

bool Autopilot::act() {
    // Relies on beforeFrame() having checked that there is a route and that m_step lies inside it.
    const RouteStep& step = route()->steps[m_step];
    if (!m_tapped) {
        // Set before the attempt, so a missing button is logged once and not tried again every
        // frame.
        m_tapped = true;
        if (!step.click.empty()) {
            host::SceneObject* o = m_engine.findPath(step.click);
            host::Button* b = o ? o->getComponent<host::Button>() : nullptr;
            if (!b || !b->click())
                host::logWarning("autopilot: " + progress() + ": no button to tap at \"" + step.click + "\"");
        }
    }
    m_waited += m_frameDelta;
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame.
    return m_waited + 1e-6f >= step.wait;
}

void Autopilot::beforeFrame() {
    AutopilotRoute* r = route();
    host::VehicleController* vehicle = host::VehicleSettings::of(m_engine).activePlayerVehicle.get();
    if (!r || m_step >= r->steps.size()) {
        m_finished = r != nullptr;
        if (vehicle) brakeToStand(*vehicle);
        return;
    }
    const RouteStep& step = r->steps[m_step];
    auto next = [&] {
        ++m_step;
        m_tapped = false;
        m_waited = 0;
    };
    host::SceneObject* point = step.point.get();
    if (!point) {
        if (vehicle) brakeToStand(*vehicle);
        if (act()) next();
        return;
    }
    if (!vehicle) return; // the level has not placed its truck yet

    const host::Transform& t = vehicle->transform();
    // Turns the offset into the vehicle's own axes, x sideways and z ahead; height is then dropped
    // so that it counts neither for distance nor for angle.
    glm::vec3 local = glm::inverse(t.rotation()) * (point->transform().position() - t.position());
    local.y = 0;
    const float distance = glm::length(local);
    if (distance <= step.radius) {
        // A plain drive-through point is passed without braking.
        if (!step.stop && step.click.empty() && step.wait <= 0) {
            next();
            return;
        }
        brakeToStand(*vehicle);
        // act() runs only at a standstill, so the wait does not start while the vehicle still
        // rolls.
        if (vehicle->speed() <= kStandstill && act()) next();
        return;
    }
    // Angle of the point off the driving direction: forwards the nose, backwards the tail.
    const float angle = std::atan2(local.x, step.reverse ? -local.z : local.z);
    const float steer = angle / glm::radians(vehicle->maxSteerAngle);
    // At 60 degrees off, a step speed of 30 becomes 15; the floor of 0.35 keeps it moving even
    // when the point lies behind.
    float speed = step.speed * std::max(0.35f, std::cos(angle));
    // With 10 m to go and a radius of 4, the limit is 6 * 2.5 = 15 km/h; the minimum of 4 lets it
    // creep inside the radius.
    if (step.stop) speed = std::min(speed, std::max(4.0f, (distance - step.radius) * 2.5f));
    drive(*vehicle, speed, steer, step.reverse);
}

} // namespace app
