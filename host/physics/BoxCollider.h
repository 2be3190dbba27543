#pragma once
#include "host/physics/Collider.h"

namespace host {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f}; ///< full extents along the object's axes, local units

    static void bind(ClassBinder<BoxCollider>& b) {
        b.base<Collider>();
        FIELD(b, size);
    }
    bool describe(ShapeDesc& out, std::string& error) const override;
};

} // namespace host
