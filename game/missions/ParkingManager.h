#pragma once
// One parking bay. The bay is split into two trigger parts (ParkingTrigger) that set `t1` and
// `t2`; the vehicle is parked in every frame in which both are set.
//
// Per frame, until `FinisheD` or `VehcleParked` ends the work for good:
// - parked: the truck is held (handbrake, controls hidden, mass 50000), the marking is green and
//   the countdown shows the whole seconds left to `endTime`; at 0 the level completes. Each
//   parked frame also schedules its own "kinemate" (1 s) and "complete" (4 s) and starts its own
//   finish-sequence run (4 s); leaving the bay cancels none of them, so the first parked frame
//   decides when the truck freezes and when the level completes at the latest.
// - not parked: the marking is red, the countdown panel hidden and `endTime` pushed to 4 s from
//   now, so the countdown always starts at 3 in the first parked frame.
//
// `Controller` is looked up 2.03 s of game time after start. A bay filled before that looks the
// truck up at once; without a truck to hold, the bay does not count as parked.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

namespace host {
class MeshRenderer;
class SceneObject;
class Text;
class VehicleController;
} // namespace host

class ParkingManager : public host::Component {
public:
    bool t1 = false;                            ///< the first half of the bay is occupied
    bool t2 = false;                            ///< the second half of the bay is occupied
    host::Ref<host::SceneObject> TimerCountMen; ///< the countdown panel
    host::Ref<host::Text> CountDownText;
    host::Ref<host::VehicleController> Controller; ///< the active truck's
    bool isFinish = false;                         ///< both parts were occupied in the latest frame
    bool FinisheD = false;                         ///< the parking is over; nothing more per frame
    bool Score = false;                            ///< the finishing step of the finish sequence has run
    bool canLoadinnn = true;                       ///< show the countdown panel and label while parked
    float endTime = 0;                             ///< game-clock seconds at which the countdown reaches 0
    host::Ref<host::MeshRenderer> ParkRenderer;    ///< the bay's marking
    bool VehcleParked = false;                     ///< set by the finish sequence; ends the per-frame work
    host::Ref<host::SceneObject> controlsCanvas;   ///< the on-screen driving controls

    /// Tag by which the driving-controls canvas is found at start.
    static constexpr const char* controlsTag = "ControlsCanvas";

    void start() override;
    void update() override;

    void findTruck();
    void kinemate();
    void complete();
    void CheckTimeToFinisheD();

    static void bind(host::ClassBinder<ParkingManager>& b);

private:
    host::Sequence startRun();
    host::Sequence finishRun();
    void parked();
    void notParked();
    void paint(bool green);
    float now() const;
    bool m_reportedNoTruck = false;
};
