#pragma once
// Base of the collider components. A collider is solid or a trigger volume. Solid colliders on an
// object with a Rigidbody, or on its descendants, form that body's compound shape; other solid
// colliders are static. A trigger volume is a separate, immovable-by-physics volume that follows
// its object (also when that object rides on a body) and reports what enters, stays and leaves.
//
// Geometry fields may be changed at any time; the change takes effect at the next physics step
// (for a static collider that has long been still, within 8 steps: see PhysicsWorld.h). Sizes are
// in the object's local units and scaled by the object's world scale.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace host {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderProxy;
struct World;
} // namespace physics_detail

/// What a collider's fields describe, in its object's local frame (before scaling).
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, Plane, Heightfield };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};                        ///< box: full extents
    float radius = 0.5f;                         ///< sphere, capsule
    float height = 2.0f;                         ///< capsule: end to end, caps included
    int axis = 1;                                ///< capsule: 0 X, 1 Y, 2 Z
    const std::vector<float>* heights = nullptr; ///< heightfield samples, row-major; not owned
    int rows = 0, columns = 0;
    float cellSize = 1.0f;
    std::uint32_t heightsVersion = 0;
    std::size_t heightCount = 0;
    bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f}; ///< offset of the shape from the object's origin, local units

    ~Collider() override;
    static void bind(ClassBinder<Collider>& b) {
        FIELD(b, isTrigger);
        FIELD(b, center);
    }

    void onEnable() override;
    void onDisable() override;

    /// The body this collider is part of, or null for a static collider or a free trigger.
    Rigidbody* attachedRigidbody() const;

    /// Fills `out` from the fields; false with `error` set when they describe no valid shape.
    virtual bool describe(ShapeDesc& out, std::string& error) const = 0;
    /// Planes and heightfields can only be static ground.
    virtual bool staticOnly() const { return false; }

private:
    friend class PhysicsWorld;
    friend struct physics_detail::World;
    PhysicsWorld* m_world = nullptr;
    physics_detail::ColliderProxy* m_proxy = nullptr;
};

} // namespace host
