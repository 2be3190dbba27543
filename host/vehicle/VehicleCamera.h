#pragma once
// The chase camera: each frame it moves its object behind and above a vehicle and looks at it,
// easing towards that place so that turns and bumps are smoothed out. It follows `target`, or,
// when that is empty, the active player vehicle. Disabling the component leaves the camera where
// it is. It moves in game time: at time scale 0 it holds still.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

class VehicleCamera : public Component {
public:
    Ref<SceneObject> target;
    float height = 3.0f;          ///< metres above the vehicle
    float distance = 8.0f;        ///< metres behind it
    float lookAtHeight = 1.0f;    ///< metres above the vehicle's origin that the camera looks at
    float heightDamping = 2.0f;   ///< per second: how quickly the height catches up
    float rotationDamping = 3.0f; ///< per second: how quickly the camera swings behind

    static void bind(ClassBinder<VehicleCamera>& b) {
        FIELD(b, target);
        FIELD(b, height);
        FIELD(b, distance);
        FIELD(b, lookAtHeight);
        FIELD(b, heightDamping);
        FIELD(b, rotationDamping);
    }

    void onEnable() override { m_placed = false; }
    void lateUpdate() override;
    /// What the camera follows this frame.
    SceneObject* followed() const;

private:
    bool m_placed = false; ///< the first frame after enabling jumps straight into place
    float m_yaw = 0;       ///< radians
    float m_height = 0;    ///< metres, world
};

} // namespace host
