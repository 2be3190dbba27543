#pragma once
#include "host/physics/Collider.h"

namespace host {

class SphereCollider : public Collider {
public:
    float radius = 0.5f; ///< local units; scaled by the largest axis of the object's scale

    static void bind(ClassBinder<SphereCollider>& b) {
        b.base<Collider>();
        FIELD(b, radius);
    }
    bool describe(ShapeDesc& out, std::string& error) const override;
};

} // namespace host
