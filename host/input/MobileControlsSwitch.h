#pragma once
// Shows the on-screen steering controls of the vehicle package's mobile input mode and hides the
// others: the left/right buttons in touch-button mode, the steering wheel in wheel mode, and in
// tilt mode whatever hint `tilt` names (often nothing: the phone itself steers). Sits on an
// object that stays active, since a hidden group cannot bring itself back. The pedals, the
// handbrake and the nitro button serve every mode and stay outside these groups.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

class MobileControlsSwitch : public Component {
public:
    Ref<SceneObject> touchButtons;
    Ref<SceneObject> steeringWheel;
    Ref<SceneObject> tilt;

    void update() override;

    static void bind(ClassBinder<MobileControlsSwitch>& b) {
        FIELD(b, touchButtons);
        FIELD(b, steeringWheel);
        FIELD(b, tilt);
    }
};

} // namespace host
