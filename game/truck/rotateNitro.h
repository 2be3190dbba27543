#pragma once
// A nitro pickup on the road: spins in place and, when a truck drives through its trigger
// volume, refills the truck's nitro and is used up.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <glm/glm.hpp>

class rotateNitro : public host::Component {
public:
    glm::vec3 R_Direction{0, 1, 0}; ///< spin axis and rate, degrees per second per unit of speed
    float speed = 1;

    void update() override;
    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<rotateNitro>& b);
};
