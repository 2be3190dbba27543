#pragma once
// Template definitions for Reflection.h; included at its end.
#include "host/core/Component.h"
#include "host/core/FieldCodec.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace host {

template <class T>
template <class F>
void RecordBinder<T>::field(const char* name, F T::*member) {
    m_table.fields.push_back(
        {name, [member](void* self, const nlohmann::json& value, LoadContext& ctx, const std::string& where) {
             return FieldCodec<F>::load(static_cast<T*>(self)->*member, value, ctx, where);
         }});
}

template <class T>
template <class Fn>
void ClassBinder<T>::method(const char* name, Fn T::*fn) {
    MethodInfo m;
    m.name = name;
    if constexpr (std::is_invocable_v<Fn T::*, T&>) {
        m.arg = ArgKind::None;
        m.call = [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); };
    } else if constexpr (std::is_invocable_v<Fn T::*, T&, int>) {
        m.arg = ArgKind::Int;
        m.call = [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
        };
    } else if constexpr (std::is_invocable_v<Fn T::*, T&, std::string>) {
        m.arg = ArgKind::String;
        m.call = [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string());
        };
    } else {
        static_assert(sizeof(Fn) == 0, "bound operations take nothing, one int or one string");
    }
    m_info.methods[m.name] = std::move(m);
}

template <class T>
template <class Base>
void ClassBinder<T>::base() {
    static_assert(std::is_base_of_v<Base, T>);
    const ClassInfo& b = classInfo<Base>();
    for (const FieldInfo& f : b.fields) {
        m_info.fields.push_back(
            {f.name, [load = f.load](void* self, const nlohmann::json& v, LoadContext& ctx, const std::string& w) {
                 Base* asBase = static_cast<T*>(self);
                 return load(classInfo<Base>().self(asBase), v, ctx, w);
             }});
    }
    for (const auto& [name, m] : b.methods) m_info.methods[name] = m;
}

template <class T>
const ClassInfo& classInfo() {
    static_assert(std::is_base_of_v<Component, T>);
    static ClassInfo& info = *[] {
        auto* i = new ClassInfo; // lives for the whole program, as handles to it do
        // Registration gives the scene-data name; until then the C++ name serves in messages.
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        i->name = status == 0 && readable ? readable : typeid(T).name();
        std::free(readable);
        i->type = typeid(T);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            i->create = [] { return std::unique_ptr<Component>(new T()); };
        i->self = [](Component* c) -> void* { return static_cast<T*>(c); };
        i->hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>;
        i->hasUpdate = !std::is_same_v<decltype(&T::update), decltype(&Component::update)>;
        i->hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>;
        if constexpr (HasBind<T>) {
            ClassBinder<T> b(*i);
            T::bind(b);
        }
        return i;
    }();
    return info;
}

template <class T>
void ClassRegistry::add(const char* name) {
    addInfo(name, const_cast<ClassInfo&>(classInfo<T>()));
}

} // namespace host
