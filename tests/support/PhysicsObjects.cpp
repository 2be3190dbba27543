/*
 * Creates box colliders for physics tests, with the trigger version built on the solid one.
 */
#include "tests/support/PhysicsObjects.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"

namespace testing_support {

host::SceneObject& box(host::Engine& engine, const std::string& name, glm::vec3 position, glm::vec3 size,
                       float mass) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<host::BoxCollider>()->size = size;
    if (mass > 0) o.addComponent<host::Rigidbody>()->mass = mass;
    return o;
}

host::SceneObject& triggerBox(host::Engine& engine, const std::string& name, glm::vec3 position, glm::vec3 size) {
    // Leaving out the mass takes the default of 0, so the trigger gets no Rigidbody and the
    // collider fetched next is the one just added.
    host::SceneObject& o = box(engine, name, position, size);
    o.getComponent<host::BoxCollider>()->isTrigger = true;
    return o;
}

} // namespace testing_support
