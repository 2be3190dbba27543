#pragma once
// A UI event (a button's click, a dropdown's change) bound in scene data to operations of
// components by name, with at most one int or string argument:
//
//     "onClick": [{"target": "Canvas/Pause", "component": "GameManager", "method": "pauseGame"},
//                 {"target": "Loader", "method": "loadLevel", "arg": 3}]
//
// "component" may be left out when only one component of the target has the operation. An
// int operation bound without "arg" receives the value the event carries (a dropdown's index).
// Bindings are checked when the scene loads: a missing target or operation fails the load.
#include "host/core/FieldCodec.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

class Component;

struct EventBinding {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    MethodArg arg; ///< monostate: none given
};

class Event {
public:
    void invoke() const;
    /// Passes `value` to int operations bound without an argument of their own.
    void invoke(int value) const;
    void addListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
    void addBinding(EventBinding b) { m_bindings.push_back(std::move(b)); }
    const std::vector<EventBinding>& bindings() const { return m_bindings; }
    EventBinding& bindingAt(std::size_t index) { return m_bindings[index]; }
    bool empty() const { return m_bindings.empty() && m_listeners.empty(); }

private:
    void run(const MethodArg* dynamicValue) const;
    std::vector<EventBinding> m_bindings;
    std::vector<std::function<void()>> m_listeners;
};

template <>
struct FieldCodec<Event> {
    static bool load(Event& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
};

} // namespace host
