#pragma once
// Box-shaped physics objects built in code for the tests that drive bodies into colliders.
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"

#include <glm/glm.hpp>

#include <string>

namespace testing_support {

/// A solid box collider at `position`; with a mass above 0 it also gets a Rigidbody of that mass.
host::SceneObject& box(host::Engine& engine, const std::string& name, glm::vec3 position, glm::vec3 size,
                       float mass = 0);
/// A trigger volume of that size at `position`.
host::SceneObject& triggerBox(host::Engine& engine, const std::string& name, glm::vec3 position, glm::vec3 size);

} // namespace testing_support
