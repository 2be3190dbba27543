#pragma once
// A behaviour attached to a scene object. The engine calls the hooks below; a class overrides
// the ones it needs, and only classes that override a per-frame hook are dispatched to for it.
//
// Lifecycle contract:
// - awake: once, when the object is first active in the hierarchy (all components of a scene
//   load are woken before any is enabled, and all are enabled before any is started);
// - onEnable / onDisable: whenever the component starts or stops being enabled and active;
// - start: once, before the component's first fixedUpdate / update / lateUpdate;
// - fixedUpdate: every physics step (0.02 s of game time); update and lateUpdate: every frame;
// - onDestroy: when the object or component is destroyed (end of frame), if it was woken.
#include "host/core/Handle.h"
#include "host/core/Sequence.h"

#include <string_view>

namespace host {

class Collider;
class Engine;
class SceneObject;
class Transform;
struct ClassInfo;
struct Collision;

class Component : public HostObject {
public:
    Component() = default;
    ~Component() override = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// Trigger volumes: `other` is the collider that entered, stays in or left this object's
    /// trigger (or the trigger this object's collider entered). Raised after the physics step.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

    SceneObject& object() const { return *m_object; }
    Transform& transform() const;
    Engine& engine() const;
    const ClassInfo& classInfo() const { return *m_class; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Calls the bound operation `method` after `delay` seconds of game time. An unknown name is
    /// logged once and schedules nothing.
    void invoke(std::string_view method, float delay);
    /// Calls it after `delay`, then every `period` seconds of game time.
    void invokeRepeating(std::string_view method, float delay, float period);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    /// Runs a timed sequence owned by this component: it runs at once up to its first wait, and
    /// ends when the object is deactivated or destroyed.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    /// Calls a bound operation by name now; false (and one logged error) if there is none.
    bool call(std::string_view method);

private:
    friend class Engine;
    friend class SceneObject;
    friend class SceneBuild;
    SceneObject* m_object = nullptr;
    const ClassInfo* m_class = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;           ///< onEnable has run without a matching onDisable
    bool m_destroyRequested = false;
    int m_listSlot[3] = {-1, -1, -1}; ///< index in the engine's fixed/update/late lists
    bool m_pendingStart = false;
};

} // namespace host
