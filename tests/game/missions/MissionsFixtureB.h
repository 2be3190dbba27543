#pragma once
// The yard of the bus, zone and scenery tests: MissionsFixtureA's level (ground, level controller,
// gliding bodies, trigger boxes) plus the level's player truck. The truck is a gliding body with
// a vehicle controller and a body switcher of eight bare bodies, made the level's active truck
// through a TruckSwitchManager; each random body change replays its change effect, which counts.
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "tests/game/missions/MissionsFixtureA.h"

class bodies;
namespace host {
class Rigidbody;
class VehicleController;
} // namespace host

namespace missionstest {

/// Counts how often its object has been switched on.
struct EnableCounter : host::Component {
    int enables = 0;
    void onEnable() override { ++enables; }
    static void bind(host::ClassBinder<EnableCounter>&) {}
};

struct Truck {
    host::SceneObject* object = nullptr;
    host::Rigidbody* body = nullptr;
    host::VehicleController* controller = nullptr;
    bodies* switcher = nullptr;
    host::SceneObject* comOrdinary = nullptr; ///< coms[0]
    host::SceneObject* comInZone = nullptr;   ///< coms[1]
    EnableCounter* changes = nullptr;         ///< counts the random body changes
};

class MissionsFixtureB : public MissionsFixtureA {
protected:
    MissionsFixtureB();
    ~MissionsFixtureB() override;

    /// The level's player truck (tag "Player"), 2 x 1 x 4 m, gliding at `velocity` m/s; it is the
    /// active truck from the next frame on.
    Truck& playerTruck(glm::vec3 position, glm::vec3 velocity = {0, 0, 0});
    /// A kinematic box at `position`: moved by hand, it still enters trigger volumes.
    host::SceneObject& kinematicBox(const std::string& name, const std::string& tag, glm::vec3 position,
                                    glm::vec3 size = {0.5f, 0.5f, 0.5f}, host::SceneObject* parent = nullptr);

    Truck truck;
};

} // namespace missionstest
