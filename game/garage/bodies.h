#pragma once
// The player truck's body switcher. The one truck object carries eight bodies; showing body k
// draws only k's parts, moves the wheel colliders to k's wheel points, gives k's wheel meshes to
// the wheels and the vehicle controller, and hands the nitro flame over to k's own effect, so the
// flame stays lit across a change exactly when it was lit before.
//
// A body is checked whole before anything changes: a body whose scene data is short is reported
// and the truck keeps the body it has.
#include "game/garage/carBodies.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class SceneObject;
class VehicleController;
} // namespace host

class bodies : public host::Component {
public:
    static constexpr int bodyCount = 8;

    /// The body a random change must not show again; shared by every truck.
    static inline int temp = 0;

    std::vector<carBodies> myCarBodies;                       ///< bodies 0 to 7
    std::vector<host::Ref<host::SceneObject>> wheelColldiers; ///< each carries a VehicleWheel
    host::Ref<host::VehicleController> controllerV3;
    host::Ref<host::SceneObject> changeEffect; ///< replayed at each random change
    /// Centre-of-mass markers: 0 the ordinary one, 1 the one a centre-of-mass zone applies.
    std::vector<host::Ref<host::SceneObject>> coms;
    int index = 0; ///< body of the latest random change

    /// Shows body `bodyIndex` (0..7); any other value leaves the truck as it is.
    void changeCar(int bodyIndex);
    /// Shows a random body from 0..6 other than the garage's truck (body 7 is never drawn).
    void changeCar();

    static void bind(host::ClassBinder<bodies>& b);

private:
    void show(int k);
    bool usable(int k) const;
};
