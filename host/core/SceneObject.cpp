/*
 * Keeps the object tree: each parent owns its children, and the engine owns the roots. Reparenting
 * moves that ownership between a child list and the engine, then reports the change. Components
 * are attached to an object with their class table; addComponent also announces them to the
 * engine, while a scene build uses attachComponent alone.
 */
#include "host/core/SceneObject.h"

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/Reflection.h"

namespace host {

SceneObject::SceneObject(Engine& engine, std::string name) : m_engine(engine), m_name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then components, so no handle outlives what it names.
    m_children.clear();
    m_components.clear();
}

void SceneObject::setActive(bool active) {
    // Setting the same value again sends no notification.
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    m_engine.objectActivationChanged(*this);
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

// Takes one name per step: "A/B" looks up "A" from 0 to 1, then "B" from 2 to 3, and stops when
// start is 4. It follows the first match at each level and does not go back to try a sibling of
// the same name.
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        const SceneObject* next = nullptr;
        for (const auto& c : at->m_children)
            if (c->m_name == name && !c->m_destroyRequested) {
                next = c.get();
                break;
            }
        at = next;
        start = end + 1;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const {
    return m_parent ? m_parent->path() + "/" + m_name : m_name;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // A cycle would make the objects own each other and cut them off from every root.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        logError("setParent: '" + path() + "' cannot become a child of its own descendant");
        return;
    }
    // Read before the move, because world values depend on the current parent.
    const glm::vec3 pos = m_transform.position();
    const glm::quat rot = m_transform.rotation();
    const glm::vec3 scale = m_transform.lossyScale();

    std::unique_ptr<SceneObject> self;
    if (m_parent) {
        auto& kids = m_parent->m_children;
        for (auto it = kids.begin(); it != kids.end(); ++it)
            if (it->get() == this) {
                // Holds ownership between the two lists; erasing the entry without this would
                // destroy the object.
                self = std::move(*it);
                kids.erase(it);
                break;
            }
    } else {
        self = m_engine.releaseRoot(*this);
    }
    if (!self) return; // still being loaded: not reachable from a scene yet
    m_parent = parent;
    if (parent) parent->m_children.push_back(std::move(self));
    else m_engine.adoptRoot(std::move(self), false);

    if (worldPositionStays) {
        m_transform.setPosition(pos);
        m_transform.setRotation(rot);
        const glm::vec3 parentScale = parent ? parent->transform().lossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. The floor
        // avoids dividing by a zero parent scale.
        m_transform.setLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    m_engine.objectActivationChanged(*this);
}

Component* SceneObject::getComponent(const ClassInfo& cls) const {
    // Compares table addresses, so only the exact class matches, not a class derived from it.
    for (const auto& c : m_components)
        if (&c->classInfo() == &cls && !c->m_destroyRequested) return c.get();
    return nullptr;
}

Component* SceneObject::addComponent(const ClassInfo& cls) {
    if (!cls.create) {
        logError("addComponent: " + cls.name + " cannot be created on its own");
        return nullptr;
    }
    auto c = cls.create();
    Component* raw = c.get();
    attachComponent(std::move(c), cls);
    // Comes after attaching, so the engine sees a component whose object and class are set.
    m_engine.componentAdded(*raw);
    return raw;
}

void SceneObject::attachComponent(std::unique_ptr<Component> c, const ClassInfo& cls) {
    c->m_object = this;
    c->m_class = &cls;
    m_components.push_back(std::move(c));
}

} // namespace host
