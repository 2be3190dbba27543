#pragma once
// The truck's nitro booster. While the nitro button is held and the gauge is not empty, each
// physics step pushes the truck's body along `forceDirection` in its own frame, shows the
// flames, drains the gauge by `fillAmount` per second of game time and widens the chase
// camera's view; otherwise the view narrows back step by step. An empty gauge switches the
// booster and its button off until a pickup refills it.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <glm/glm.hpp>
#include <vector>

namespace host {
class Camera;
class Image;
class Rigidbody;
class SceneObject;
class VehicleWheel;
} // namespace host

class nos : public host::Component {
public:
    /// The booster of the level's truck, set when it wakes; pickups refill it here.
    static inline host::Ref<nos> instance;

    host::Ref<host::SceneObject> nitros;    ///< flame effect of the body shown; the bodies keep it current
    host::Ref<host::SceneObject> nosButton; ///< the on-screen nitro button
    glm::vec3 forceDirection{0, 0, 1};      ///< in the body's own axes
    host::Ref<host::Rigidbody> root;        ///< the truck's body that is pushed
    float magnitudeOfForce = 0;             ///< newtons per unit of forceDirection
    host::Ref<host::Camera> chaseCamera;
    bool noss = false;                ///< firing: button held and gauge not empty
    host::Ref<host::Image> fillImage; ///< the gauge; its fill (0..1) is the nitro left
    float fillAmount = 0.2f;          ///< gauge drained per second of firing; set by the tuning
    float maxFieldOfView = 70;        ///< degrees
    float minFieldOfView = 60;        ///< degrees
    float fieldChangeFactor = 0.5f;   ///< degrees per physics step; narrowing adds 0.3
    std::vector<host::Ref<host::VehicleWheel>> wheel_colliders;
    bool ok = false; ///< the first press since the last release has been handled

    void awake() override;
    void fixedUpdate() override;

    void pressForNos();
    void releaseNos();
    /// Fills the gauge and shows the button again.
    void activeNos();
    void NosEffect();
    void IncInFiedOfView();
    void DecInFiedOfView();

    static void bind(host::ClassBinder<nos>& b);

private:
    /// The driver's nitro control (key or pad) acts as the on-screen button: pressed and
    /// released on its edges, and only while the button is shown.
    void followDriver();
    bool m_driverHeld = false;
};
