#pragma once
// One bus stop. The bus counts as stopped here the first time it stays in the stop's volume
// lined up with the stop (the angle between their headings strictly between the two offsets)
// and slower than `busSpeed`: the player loses control, the action camera replaces the driving
// one and the door button appears. How far the bus is from the stop does not matter.
//
// The door button comes back (activeBus) only when nobody is left to pick up here and every
// passenger to be dropped here has been counted, so the doors cannot close on an unfinished stop.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class SceneObject;
class VehicleController;
} // namespace host
class manController;

class parkManager : public host::Component {
public:
    bool completeCheckPoint = false;           ///< the last stop: closing the doors here completes the level
    host::Ref<host::SceneObject> actionCamera; ///< the bus's action camera, taken 1 s after start
    host::Ref<host::SceneObject> drivingCamera;
    float minimumParkingOffset = 0; ///< degrees, exclusive lower bound of the heading difference
    float maximumParkingOffset = 0; ///< degrees, exclusive upper bound
    float busSpeed = 0;             ///< km/h: the bus counts as halted below it
    host::Ref<host::SceneObject> gateButton;
    host::Ref<host::VehicleController> controller;        ///< the vehicle last seen in the volume
    std::vector<host::Ref<manController>> myallPassanger; ///< set walking when the doors open here
    int myPassanger = 0;                                  ///< still to be picked up here; never below 0
    int myDropPassanger = 0;                              ///< to be dropped here
    int drops = 0;                                        ///< dropped here so far
    std::vector<host::Ref<host::SceneObject>> dropMyPassangerPlz; ///< seated passengers who get off here
    bool park = false;                                            ///< the bus has stopped here (once)
    bool leaveall = false;                   ///< dropMyPassangerPlz have been sent walking (once)
    host::Ref<host::SceneObject> activeNext; ///< the next stop

    void start() override;
    void onTriggerStay(host::Collider& other) override;
    void moveAllPassangers();
    void activeBus();
    void getActionCaamera();

    static void bind(host::ClassBinder<parkManager>& b);

private:
    void stopTheBus(host::VehicleController& bus);
    void sendOffDropPassengers();
};
