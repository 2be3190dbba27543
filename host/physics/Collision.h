#pragma once
// What a component learns when one of its object's solid colliders starts touching another.
// Pointers are valid for the duration of the onCollisionEnter call.
#include <glm/glm.hpp>
#include <string>

namespace host {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;     ///< the other collider
    SceneObject* object = nullptr;    ///< the other collider's object
    std::string tag;                  ///< that object's tag when the contact began
    Rigidbody* rigidbody = nullptr;   ///< the other collider's body, if it has one
    glm::vec3 relativeVelocity{0.0f}; ///< the other side's velocity relative to this side at the contact, m/s
    glm::vec3 point{0.0f};            ///< a contact point, world
    glm::vec3 normal{0.0f}; ///< contact normal, world, pointing from the other side towards this one
};

} // namespace host
