#pragma once
// A joint between the Rigidbody on this object and `connectedBody`, with each of the three linear
// and three angular axes locked, limited or free. The axes are this object's: X right (pitch),
// Y up (yaw), Z forward (roll). With no connected body the joint holds this body to the world at
// the place the anchor had when the joint took effect.
//
// The defaults make a fifth wheel: the anchor point is held in place, the trailer turns freely
// about the vertical axis and pitches and rolls only within small limits, so it pivots about the
// coupling and follows the truck.
//
// Changing `connectedBody` (or any field) at run time re-creates the joint at the next physics
// step. With autoConfigureConnectedAnchor the connected anchor is taken from where the anchor is
// at that moment, and the current relative rotation becomes the joint's rest rotation, so
// connecting never snaps the bodies together.
#include "host/core/Component.h"
#include "host/core/FieldCodec.h"
#include "host/core/Reflection.h"
#include "host/physics/Rigidbody.h"

#include <array>
#include <glm/glm.hpp>
#include <utility>

namespace host {

namespace physics_detail {
struct JointProxy;
struct World;
} // namespace physics_detail

enum class JointMotion { Locked, Limited, Free };

template <> struct EnumNames<JointMotion> {
    static constexpr std::array values{std::pair{"Locked", JointMotion::Locked},
                                       std::pair{"Limited", JointMotion::Limited},
                                       std::pair{"Free", JointMotion::Free}};
};

class ConfigurableJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};          ///< on this object, local units
    glm::vec3 connectedAnchor{0.0f}; ///< on the connected body's object (or in the world), local units
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false; ///< whether the two joined bodies collide with each other

    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    float linearLimit = 0.0f; ///< metres either way, for the limited linear axes

    JointMotion angularXMotion = JointMotion::Limited;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Limited;
    /// Degrees, pitch. Pitch is the middle angle of the joint's rotation order, so it must stay
    /// limited within (-90, 90); yaw and roll may be free.
    float lowAngularXLimit = -20.0f;
    float highAngularXLimit = 20.0f;
    float angularYLimit = 90.0f; ///< degrees either way, yaw (when limited)
    float angularZLimit = 5.0f;  ///< degrees either way, roll

    ~ConfigurableJoint() override;
    static void bind(ClassBinder<ConfigurableJoint>& b) {
        FIELD(b, connectedBody);
        FIELD(b, anchor);
        FIELD(b, connectedAnchor);
        FIELD(b, autoConfigureConnectedAnchor);
        FIELD(b, enableCollision);
        FIELD(b, xMotion);
        FIELD(b, yMotion);
        FIELD(b, zMotion);
        FIELD(b, linearLimit);
        FIELD(b, angularXMotion);
        FIELD(b, angularYMotion);
        FIELD(b, angularZMotion);
        FIELD(b, lowAngularXLimit);
        FIELD(b, highAngularXLimit);
        FIELD(b, angularYLimit);
        FIELD(b, angularZLimit);
    }

    void onEnable() override;
    void onDisable() override;

    /// The joint holds its bodies now (it has been created in the physics world).
    bool isActive() const;

private:
    friend class PhysicsWorld;
    friend struct physics_detail::World;
    PhysicsWorld* m_world = nullptr;
    physics_detail::JointProxy* m_proxy = nullptr;
};

} // namespace host
