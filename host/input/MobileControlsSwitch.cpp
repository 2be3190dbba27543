/*
 * Picks the mobile input mode afresh on each update and switches the three groups to match, with
 * touch buttons as the fallback when there are no vehicle settings.
 */
#include "host/input/MobileControlsSwitch.h"

#include "host/vehicle/VehicleSettings.h"

namespace host {

void MobileControlsSwitch::update() {
    const VehicleSettings* vehicles = engine().module<VehicleSettings>();
    const MobileInputMode mode = vehicles ? vehicles->mobileInputMode : MobileInputMode::TouchButtons;
    auto show = [](const Ref<SceneObject>& group, bool shown) {
        // An unset group is skipped, and setActive is called only on a real change.
        if (SceneObject* o = group.get(); o && o->activeSelf() != shown) o->setActive(shown);
    };
    show(touchButtons, mode == MobileInputMode::TouchButtons);
    show(steeringWheel, mode == MobileInputMode::SteeringWheel);
    show(tilt, mode == MobileInputMode::Tilt);
}

} // namespace host
