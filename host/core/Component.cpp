/*
 * Passes a component's requests on to its engine, which holds the timers, sequences and
 * enabled-state logic. Calls by name first resolve the name to a bound method, so a bad name is
 * logged here and never reaches the scheduler.
 */
#include "host/core/Component.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

Transform& Component::transform() const { return m_object->transform(); }
Engine& Component::engine() const { return m_object->engine(); }

void Component::setEnabled(bool enabled) { engine().setComponentEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return m_enabled && m_object->activeInHierarchy(); }

namespace {
// Gives null after logging when the name is unknown or the method needs an argument, since the
// callers pass an empty one. The text in what tells the log which kind of call failed.
const MethodInfo* lookup(const Component& c, std::string_view method, const char* what) {
    const MethodInfo* m = c.classInfo().findMethod(method);
    if (!m) {
        logError(std::string(what) + ": " + c.classInfo().name + " on '" + c.object().path() +
                 "' has no operation named \"" + std::string(method) + "\"");
        return nullptr;
    }
    if (m->arg != ArgKind::None) {
        logError(std::string(what) + ": operation \"" + std::string(method) + "\" of " + c.classInfo().name +
                 " takes an argument and cannot be called by name alone");
        return nullptr;
    }
    return m;
}
} // namespace

void Component::invoke(std::string_view method, float delay) {
    if (const MethodInfo* m = lookup(*this, method, "delayed call")) engine().schedule(*this, *m, delay, 0);
}

void Component::invokeRepeating(std::string_view method, float delay, float period) {
    // Written as a negation so that NaN is refused too. A period of 0 must not get through,
    // because the scheduler reads it as a call that runs once.
    if (!(period > 0)) {
        logError("repeating call \"" + std::string(method) + "\": the period must be above 0");
        return;
    }
    if (const MethodInfo* m = lookup(*this, method, "repeating call")) engine().schedule(*this, *m, delay, period);
}

void Component::cancelInvoke() { engine().cancelScheduled(*this, {}); }
void Component::cancelInvoke(std::string_view method) {
    // An empty name matches each pending call of this component in cancelScheduled, so it is
    // dropped here; the overload without a name is the way to cancel them together.
    if (!method.empty()) engine().cancelScheduled(*this, method);
}
bool Component::isInvoking(std::string_view method) const { return engine().isScheduled(*this, method); }

SequenceId Component::startSequence(Sequence sequence) { return engine().startSequence(*this, std::move(sequence)); }
void Component::stopSequence(SequenceId id) { engine().stopSequence(id); }
void Component::stopAllSequences() { engine().stopSequences(*this); }

bool Component::call(std::string_view method) {
    const MethodInfo* m = lookup(*this, method, "call");
    if (!m) return false;
    m->call(*this, {});
    return true;
}

} // namespace host
