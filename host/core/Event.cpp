/*
 * Runs an event's handlers and builds its bindings from scene data in two phases. Loading checks
 * the JSON shape at once and appends an empty placeholder per accepted binding; a fixup queued on
 * the LoadContext later finds the object, component and method by name and fills the placeholder
 * in. The fixups hold a reference to the Event, so it must stay at the same address until
 * LoadContext::resolveAll has run.
 */
#include "host/core/Event.h"

#include "host/core/Component.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

namespace host {

void Event::invoke() const { run(nullptr); }

void Event::invoke(int value) const {
    const MethodArg v = value;
    run(&v);
}

void Event::run(const MethodArg* dynamicValue) const {
    // Copies: a handler may rebind or destroy what raised the event.
    const auto bindings = m_bindings;
    const auto listeners = m_listeners;
    for (const EventBinding& b : bindings) {
        // Looked up just before the call, so a target deleted by an earlier handler is skipped. A
        // placeholder whose fixup failed is skipped too, as its target and method are still null.
        Component* c = b.target.get();
        if (!c || !b.method) continue;
        // The binding's own argument wins: with "arg": 3, invoke(7) passes 3; without one it
        // passes 7.
        if (std::holds_alternative<std::monostate>(b.arg) && dynamicValue) b.method->call(*c, *dynamicValue);
        else b.method->call(*c, b.arg);
    }
    for (const auto& l : listeners) l();
}

namespace {

bool loadBinding(Event& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_object()) return ctx.fail(where, "expected {\"target\", \"method\"[, \"component\", \"arg\"]}");
    std::string target, component, method;
    MethodArg arg;
    for (const auto& [key, v] : j.items()) {
        // A known key with the wrong value type ends in the same error as an unknown key. An "arg"
        // of 3.0 is a float to the parser, so it is rejected.
        if (key == "target" && v.is_string()) target = v.get<std::string>();
        else if (key == "component" && v.is_string()) component = v.get<std::string>();
        else if (key == "method" && v.is_string()) method = v.get<std::string>();
        else if (key == "arg" && v.is_number_integer()) arg = v.get<int>();
        else if (key == "arg" && v.is_string()) arg = v.get<std::string>();
        else return ctx.fail(where + "/" + key, "unexpected key or value type in an event binding");
    }
    if (target.empty() || method.empty()) return ctx.fail(where, "an event binding needs \"target\" and \"method\"");
    const auto origin = ctx.origin();
    // Bindings are appended in file order; the fixup fills a placeholder so order is kept.
    out.addBinding({});
    // An index, because appending later bindings can reallocate the vector. It comes from the list
    // size since a rejected element adds no placeholder: if element 0 is bad, element 1 gets index
    // 0.
    const std::size_t index = out.bindings().size() - 1;
    ctx.defer([&out, index, origin, where, target, component, method, arg](const ObjectResolver& r,
                                                                          LoadContext& c) {
        c.restore(origin);
        SceneObject* object = nullptr;
        if (!resolveObjectPath(r, c, where + "/target", target, object)) return false;
        Component* found = nullptr;
        const MethodInfo* m = nullptr;
        // The scan goes on after a match so that a second component with the same method is
        // reported as ambiguous instead of the first one silently winning.
        for (const auto& comp : object->components()) {
            if (!component.empty() && comp->classInfo().name != component) continue;
            if (const MethodInfo* cand = comp->classInfo().findMethod(method)) {
                if (found) return c.fail(where, "several components of \"" + target + "\" have \"" + method +
                                                    "\": name the \"component\"");
                found = comp.get();
                m = cand;
            }
        }
        if (!found)
            return c.fail(where + "/method", "no component" + (component.empty() ? "" : " " + component) +
                                                 " of \"" + target + "\" has an operation named \"" + method + "\"");
        // An int operation may lack an argument, since the event can supply it on invoke; a string
        // operation must have one, and an operation without a parameter must not.
        const bool argOk = (m->arg == ArgKind::None && std::holds_alternative<std::monostate>(arg)) ||
                           (m->arg == ArgKind::Int && !std::holds_alternative<std::string>(arg)) ||
                           (m->arg == ArgKind::String && std::holds_alternative<std::string>(arg));
        if (!argOk) return c.fail(where + "/arg", "argument does not match the operation \"" + method + "\"");
        out.bindingAt(index) = {found, m, arg};
        return true;
    });
    return true;
}

} // namespace

bool FieldCodec<Event>::load(Event& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    // Reset before the type check, so a failed load leaves no earlier bindings or listeners
    // behind.
    out = Event{};
    if (!j.is_array()) return ctx.fail(where, "expected an array of event bindings, got " + describeJsonType(j));
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) ok &= loadBinding(out, j[i], ctx, where + "/" + std::to_string(i));
    return ok;
}

} // namespace host
