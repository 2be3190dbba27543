/*
 * Keeps the current parameter values and state apart from the scene data they start from.
 * prepare() copies the defaults once, setBool() changes the values, and update() compares them
 * with the transitions. Both play() and update() can switch the state, and each restarts the
 * state's time when it does. Unknown names go through warnOnce(), so a call repeated every frame
 * doesn't flood the log.
 */
#include "host/anim/Animator.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"

#include <algorithm>

namespace host {

// Runtime values and the starting state are set up on first use rather than on wake, so an
// animator on an inactive object can already be set and read.
void Animator::prepare() const {
    // Later edits to parameters or defaultState have no effect on the running values.
    if (m_prepared) return;
    m_prepared = true;
    // Of two parameters with one name, the first gives the default.
    for (const AnimatorParameter& p : parameters)
        if (std::none_of(m_values.begin(), m_values.end(), [&](const auto& v) { return v.first == p.name; }))
            m_values.emplace_back(p.name, p.defaultBool);
    if (m_state.empty())
        m_state = !defaultState.empty() ? defaultState : states.empty() ? std::string() : states[0];
}

bool Animator::warnOnce(std::string_view what, std::string_view name) const {
    // The kind is part of the key, so a missing state "walk" and a missing parameter "walk" are
    // each reported.
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(m_warned.begin(), m_warned.end(), key) != m_warned.end()) return false;
    m_warned.push_back(std::move(key));
    logWarning("Animator '" + object().path() + "' has no " + std::string(what) + " '" + std::string(name) +
               "'");
    return true;
}

bool Animator::hasParameter(std::string_view name) const {
    prepare();
    return std::any_of(m_values.begin(), m_values.end(), [&](const auto& v) { return v.first == name; });
}

void Animator::setBool(std::string_view name, bool value) {
    prepare();
    for (auto& v : m_values)
        if (v.first == name) {
            v.second = value;
            return;
        }
    warnOnce("parameter", name);
}

bool Animator::getBool(std::string_view name) const {
    prepare();
    for (const auto& v : m_values)
        if (v.first == name) return v.second;
    warnOnce("parameter", name);
    return false;
}

void Animator::addBool(std::string name, bool defaultValue) {
    if (hasParameter(name)) return;
    // hasParameter() has already run prepare(), which won't copy this entry again, so it goes into
    // both lists.
    parameters.push_back({name, defaultValue});
    m_values.emplace_back(std::move(name), defaultValue);
}

bool Animator::hasState(std::string_view state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
}

void Animator::play(std::string_view state) {
    prepare();
    if (!hasState(state)) {
        warnOnce("state", state);
        return;
    }
    if (m_state == state) return;
    m_state = state;
    m_stateTime = 0;
}

const std::string& Animator::currentState() const {
    prepare();
    return m_state;
}

void Animator::update() {
    prepare();
    // Counted before the transitions are tried, so a state entered in this frame starts at exactly
    // 0.
    m_stateTime += engine().time().deltaTime * speed;
    for (const AnimatorTransition& t : transitions) {
        // Skipping transitions into the current state stops one with an empty "from" from
        // restarting its target every frame while its parameter holds.
        if (t.to == m_state || (!t.from.empty() && t.from != m_state)) continue;
        const auto v = std::find_if(m_values.begin(), m_values.end(),
                                    [&](const auto& p) { return p.first == t.parameter; });
        // A parameter name that doesn't exist just never matches, without a warning.
        if (v == m_values.end() || v->second != t.value) continue;
        if (!hasState(t.to)) {
            warnOnce("state", t.to);
            // An unknown target doesn't end the search; a later transition can still be taken this
            // frame.
            continue;
        }
        m_state = t.to;
        m_stateTime = 0;
        return;
    }
}

} // namespace host
