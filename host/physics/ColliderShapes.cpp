// Field checks of the collider kinds: each says what is wrong in the words of its fields.
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/SphereCollider.h"

#include <cmath>

namespace host {

namespace {
bool positive(float v) {
    // NaN fails the comparison and infinity fails isfinite, so only finite values above 0 pass.
    return v > 0 && std::isfinite(v);
}
std::string number(float v) {
    return std::to_string(v);
}
} // namespace

bool BoxCollider::describe(ShapeDesc& out, std::string& error) const {
    out.kind = ShapeDesc::Kind::Box;
    out.center = center;
    out.size = size;
    // The fields are copied before the check, so after a false return the output holds the
    // rejected values.
    if (positive(size.x) && positive(size.y) && positive(size.z)) return true;
    error = "size must be above 0 on every axis, got (" + number(size.x) + ", " + number(size.y) + ", " +
            number(size.z) + ")";
    return false;
}

bool SphereCollider::describe(ShapeDesc& out, std::string& error) const {
    out.kind = ShapeDesc::Kind::Sphere;
    out.center = center;
    out.radius = radius;
    if (positive(radius)) return true;
    error = "radius must be above 0, got " + number(radius);
    return false;
}

bool CapsuleCollider::describe(ShapeDesc& out, std::string& error) const {
    out.kind = ShapeDesc::Kind::Capsule;
    out.center = center;
    out.radius = radius;
    out.height = height;
    out.axis = static_cast<int>(direction);
    // The radius is checked first because the height rule below is built on it.
    if (!positive(radius)) {
        error = "radius must be above 0, got " + number(radius);
        return false;
    }
    // Written as a negated >= so that a NaN height is rejected too. With radius 0.5, height 1.0
    // passes and 0.9 fails.
    if (!(height >= 2 * radius) || !std::isfinite(height)) {
        error =
            "height must be at least twice the radius (" + number(2 * radius) + "), got " + number(height);
        return false;
    }
    return true;
}

bool GroundCollider::describe(ShapeDesc& out, std::string& error) const {
    out.center = center;
    // A plane needs only the centre, so the grid fields are neither checked nor copied for it.
    if (shape == GroundShape::Plane) {
        out.kind = ShapeDesc::Kind::Plane;
        return true;
    }
    out.kind = ShapeDesc::Kind::Heightfield;
    // Only a pointer is handed out: the description must not be used after this collider is gone.
    out.heights = &heights;
    out.heightCount = heights.size();
    // Editing samples in place changes neither pointer nor count, so the version is what makes two
    // descriptions compare unequal.
    out.heightsVersion = m_heightsVersion;
    out.rows = rows;
    out.columns = columns;
    out.cellSize = cellSize;
    // Must come before the size check: cast to size_t, -1 x -1 would wrap round to 1 and match a
    // single sample.
    if (rows < 2 || columns < 2) {
        error = "a heightfield needs at least 2 rows and 2 columns, got " + std::to_string(rows) + " x " +
                std::to_string(columns);
        return false;
    }
    // Both factors are widened before multiplying, since 50000 x 50000 would overflow an int.
    if (heights.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {
        error = "heights holds " + std::to_string(heights.size()) + " samples, rows x columns is " +
                std::to_string(static_cast<long long>(rows) * columns);
        return false;
    }
    if (!positive(cellSize)) {
        error = "cellSize must be above 0, got " + number(cellSize);
        return false;
    }
    return true;
}

} // namespace host
