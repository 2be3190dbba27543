/*
 * Holds the fields that define a capsule, to be checked and copied into a ShapeDesc by describe().
 */
#pragma once
#include "host/core/FieldCodec.h"
#include "host/physics/Collider.h"

#include <array>
#include <utility>

namespace host {

// The numbers matter: describe() casts them straight into ShapeDesc::axis, so reordering them
// would turn capsules onto another axis.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

template <> struct EnumNames<CapsuleDirection> {
    static constexpr std::array values{std::pair{"X", CapsuleDirection::X},
                                       std::pair{"Y", CapsuleDirection::Y},
                                       std::pair{"Z", CapsuleDirection::Z}};
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    // With the default radius of 0.5 the smallest accepted height is 1.0, which is a plain sphere.
    float height = 2.0f; ///< end to end, both caps included; at least twice the radius
    CapsuleDirection direction = CapsuleDirection::Y;

    static void bind(ClassBinder<CapsuleCollider>& b) {
        b.base<Collider>();
        FIELD(b, radius);
        FIELD(b, height);
        FIELD(b, direction);
    }
    bool describe(ShapeDesc& out, std::string& error) const override;
};

} // namespace host
