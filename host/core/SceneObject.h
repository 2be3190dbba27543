#pragma once
// A node of a scene: name, tag, active flag, place in the hierarchy, transform and components.
// An object owns its children and its components; a scene owns its root objects.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Component;
class Engine;
struct ClassInfo;
template <class T>
const ClassInfo& classInfo();

class SceneObject : public HostObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return m_engine; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }

    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active, in a scene that is running.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    SceneObject* parent() const { return m_parent; }
    /// Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays
    /// the world placement is kept, otherwise the local one.
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return m_children.size(); }
    SceneObject* child(std::size_t index) const;
    /// A descendant by names joined with '/', active or not.
    SceneObject* findChild(std::string_view path) const;
    /// Names from the root down, joined with '/'.
    std::string path() const;
    SceneObject* root();
    bool isChildOf(const SceneObject& ancestor) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    Component* getComponent(const ClassInfo& cls) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    template <class T>
    T* addComponent();
    Component* addComponent(const ClassInfo& cls);

    /// Destruction has been requested (it takes effect at the end of the frame).
    bool destroyRequested() const { return m_destroyRequested; }

private:
    friend class Engine;
    friend class SceneManager;
    friend class SceneBuild;
    void attachComponent(std::unique_ptr<Component> c, const ClassInfo& cls);
    template <class T, class Visit>
    void visitComponents(bool includeInactive, Visit&& visit) const;

    Engine& m_engine;
    std::string m_name;
    std::string m_tag = "Untagged";
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyRequested = false;
    bool m_persistent = false;     ///< carried across scene loads
    bool m_running = false;        ///< part of a running scene (not still being loaded)
    Transform m_transform{*this};
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyRequested) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyRequested) out.push_back(t);
    return out;
}

template <class T, class Visit>
void SceneObject::visitComponents(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyRequested)
            if (!visit(t)) return;
    for (const auto& ch : m_children) ch->visitComponents<T>(includeInactive, visit);
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visitComponents<T>(includeInactive, [&](T* t) {
        if (!found) found = t;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visitComponents<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* SceneObject::addComponent() {
    return static_cast<T*>(addComponent(classInfo<T>()));
}

} // namespace host

#include "host/core/Reflection.h"
