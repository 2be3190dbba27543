#pragma once
// A state machine of named animation states driven by bool parameters.
//
// Scene data lists the states, the bool parameters with their defaults and the transitions:
// {"from": "idle", "to": "walk", "parameter": "moving", "value": true}; an empty "from" is any
// state. Once per frame (update) the first transition, in list order, that leaves the current
// state and whose parameter has its value is taken; at most one transition per frame. What each
// state looks like is the renderer's business; here a state is its name and the game time spent
// in it.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct AnimatorParameter {
    std::string name;
    bool defaultBool = false;
    static void bind(RecordBinder<AnimatorParameter>& b) {
        FIELD(b, name);
        FIELD(b, defaultBool);
    }
};

struct AnimatorTransition {
    std::string from; ///< empty: from any state
    std::string to;
    std::string parameter;
    bool value = true;
    static void bind(RecordBinder<AnimatorTransition>& b) {
        FIELD(b, from);
        FIELD(b, to);
        FIELD(b, parameter);
        FIELD(b, value);
    }
};

class Animator : public Component {
public:
    std::vector<std::string> states;
    std::string defaultState; ///< empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    float speed = 1; ///< multiplies game time in the states

    /// Sets a bool parameter; an unknown name is logged once per animator and name and ignored.
    void setBool(std::string_view name, bool value);
    /// The parameter's value; false (logged once) for an unknown name.
    bool getBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    /// Adds a bool parameter (code-built animators); an existing one keeps its value.
    void addBool(std::string name, bool defaultValue = false);

    /// Switches to `state` and restarts its time, unless it is already the current state (then
    /// it keeps running, so playing a state every frame holds it). Unknown states are logged
    /// once and ignored.
    void play(std::string_view state);
    bool hasState(std::string_view state) const;
    /// The current state's name ("" when the animator has no states).
    const std::string& currentState() const;
    /// Game seconds (times speed) spent in the current state.
    float stateTime() const { return m_stateTime; }

    void update() override;

    static void bind(ClassBinder<Animator>& b) {
        FIELD(b, states);
        FIELD(b, defaultState);
        FIELD(b, parameters);
        FIELD(b, transitions);
        FIELD(b, speed);
    }

private:
    void prepare() const;
    bool warnOnce(std::string_view what, std::string_view name) const;
    mutable bool m_prepared = false;
    mutable std::vector<std::pair<std::string, bool>> m_values;
    mutable std::string m_state;
    float m_stateTime = 0;
    mutable std::vector<std::string> m_warned;
};

} // namespace host
