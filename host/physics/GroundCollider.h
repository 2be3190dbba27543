#pragma once
// Static ground: an endless plane through the object's origin facing the object's up axis, or a
// heightfield whose grid starts at the object's origin and runs along +X (columns) and +Z (rows).
// Wheel rays need real ground under them: a thin box as ground makes them miss at its edges.
#include "host/core/FieldCodec.h"
#include "host/physics/Collider.h"

#include <array>
#include <utility>

namespace host {

enum class GroundShape { Plane, Heightfield };

template <> struct EnumNames<GroundShape> {
    static constexpr std::array values{std::pair{"Plane", GroundShape::Plane},
                                       std::pair{"Heightfield", GroundShape::Heightfield}};
};

class GroundCollider : public Collider {
public:
    GroundShape shape = GroundShape::Plane;
    std::vector<float> heights; ///< rows x columns samples, row-major, local units
    int rows = 0;
    int columns = 0;
    float cellSize = 1.0f; ///< distance between neighbouring samples, local units

    static void bind(ClassBinder<GroundCollider>& b) {
        b.base<Collider>();
        FIELD(b, shape);
        FIELD(b, heights);
        FIELD(b, rows);
        FIELD(b, columns);
        FIELD(b, cellSize);
    }
    bool describe(ShapeDesc& out, std::string& error) const override;
    bool staticOnly() const override { return true; }
    /// Call after changing `heights` once the collider is in use (a change of size is noticed anyway).
    void heightsChanged() { ++m_heightsVersion; }

private:
    std::uint32_t m_heightsVersion = 0;
};

} // namespace host
