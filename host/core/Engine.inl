#pragma once
// Template definitions for Engine.h; included at its end.
#include "host/core/SceneObject.h"

namespace host {

template <class T>
bool Engine::keepFirstInstance(T* self, Ref<T>& instance) {
    if (T* kept = instance.get(); kept && kept != self) {
        destroy(&self->object());
        return false;
    }
    instance = self;
    dontDestroyOnLoad(*self->object().root());
    return true;
}

template <class T>
T* Engine::findComponent() const {
    for (SceneObject* r : roots())
        if (T* t = r->getComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findComponents() const {
    std::vector<T*> out;
    for (SceneObject* r : roots()) {
        auto found = r->getComponentsInChildren<T>();
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

template <class M>
M* Engine::module() const {
    auto it = m_moduleByType.find(typeid(M));
    return it == m_moduleByType.end() ? nullptr : static_cast<M*>(it->second);
}

template <class M>
M& Engine::addModule(std::unique_ptr<M> module) {
    M& ref = *module;
    m_moduleByType[typeid(M)] = module.get();
    m_modules.push_back(std::move(module));
    return ref;
}

} // namespace host
