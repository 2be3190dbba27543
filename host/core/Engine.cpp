/*
 * Drives the game one frame at a time and controls when objects and components wake, start, run
 * and die. A frame starts newly enabled components, runs as many fixed steps as the elapsed time
 * allows, then update, due delayed calls, sequences and late update, and finally deletes what was
 * queued for destruction. Handlers can change the lists being walked, so hook entries are nulled,
 * timers and sequences are marked, and both are swept after the pass. Handles kept across handler
 * calls are resolved again before use, since a handler may have caused a deletion.
 */
#include "host/core/Engine.h"

#include "host/core/Asset.h"
#include "host/core/Component.h"
#include "host/core/Content.h"
#include "host/core/Log.h"
#include "host/core/Reflection.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace host {

// A delayed call waiting in m_scheduled. The target is a handle, so a component deleted before the
// due time reads as null and its call is dropped. The sequence number breaks ties between equal
// due times.
struct Engine::Scheduled {
    Ref<Component> target;
    const MethodInfo* method;
    double due;
    double period; ///< 0: once
    std::uint64_t seq;
    bool cancelled = false;
};

// Owns one coroutine through its root handle. An empty root means the sequence is over and the
// task only waits for runSequences to remove it.
struct Engine::Task {
    SequenceId id;
    Ref<Component> owner;
    Sequence::Handle root;
    bool running = false;
    bool killRequested = false;
};

Engine::Engine(EngineConfig config)
    : m_prefs(config.prefs), m_content(std::make_unique<Content>(config.contentRoot)),
      m_assets(std::make_unique<AssetCache>(*m_content)), m_scenes(std::make_unique<SceneManager>(*this)) {}

// Coroutine frames are destroyed first, while the objects and components their locals may refer to
// still exist.
Engine::~Engine() {
    for (auto& t : m_tasks)
        if (t->root) t->root.destroy();
    m_tasks.clear();
    // Objects go before the modules they may have registered with.
    m_sceneRoots.clear();
    m_persistentRoots.clear();
    m_scenes.reset();
    m_modules.clear();
}

PrefsStore& Engine::prefs() const {
    if (!m_prefs) {
        logError("engine: no saved-data store was given to the engine");
        std::abort();
    }
    return *m_prefs;
}

void Engine::setTimeScale(float scale) {
    // The negated comparison also turns away NaN, for which scale >= 0 is false.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        logError("time scale must be a finite value >= 0; keeping " + std::to_string(m_time.timeScale));
        return;
    }
    m_time.timeScale = scale;
}

// ---- frames -------------------------------------------------------------------------------

void Engine::runFrames(int count, float delta) {
    for (int i = 0; i < count && !m_quitRequested; ++i) frame(delta);
}

void Engine::runSeconds(float seconds, float delta) {
    // A part frame rounds up: 1.1 s at 0.25 s per frame gives 5 frames, while 1 s gives 4. Taking
    // off 1e-6 keeps a quotient that lies a rounding error above a whole number from adding a
    // frame.
    const auto frames = static_cast<int>(std::ceil(seconds / delta - 1e-6));
    runFrames(frames, delta);
}

void Engine::frame(float realDelta) {
    // A negative, infinite or NaN delta becomes 0: the frame still runs its hooks, but no time
    // passes.
    if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;
    ++m_time.frameCount;
    m_time.unscaledDeltaTime = realDelta;
    m_time.unscaledTime += realDelta;
    // The cap applies before the scale: with a cap of 0.5 and a scale of 2, a real delta of 3
    // gives 1 s of game time. The unscaled time above takes the full 3.
    m_time.deltaTime = std::min(realDelta, m_time.maximumDeltaTime) * m_time.timeScale;

    forEachModule([](EngineModule& m) { m.frameBegin(); });
    m_scenes->frameBegin();
    startPending();

    m_fixedAccumulator += m_time.deltaTime;
    const double step = m_time.fixedDeltaTime;
    // Time too short for a step is carried over: a delta of 0.05 with a step of 0.02 runs two
    // steps and leaves 0.01 for the next frame. The 1e-9 lets a step run when rounding left the
    // sum just below it.
    while (m_fixedAccumulator + 1e-9 >= step) {
        m_fixedAccumulator -= step;
        m_time.fixedTime += step;
        m_time.inFixedStep = true;
        dispatch(FixedHook);
        forEachModule([&](EngineModule& m) { m.fixedStep(static_cast<float>(step)); });
        m_time.inFixedStep = false;
        // Components enabled during this step are started now, so they join the next step or this
        // frame's update.
        startPending();
    }

    // Advances after the fixed steps, so a delay requested inside one is counted from the previous
    // frame's time.
    m_time.time += m_time.deltaTime;
    dispatch(UpdateHook);
    runScheduled();
    runSequences();
    dispatch(LateHook);
    forEachModule([](EngineModule& m) { m.lateFrame(); });
    endOfFrame();
}

void Engine::dispatch(Hook hook) {
    auto& list = m_lists[hook];
    // Index loop: components enabled during the pass append to the list; disabled ones leave
    // a null that is compacted away afterwards.
    switch (hook) {
    case FixedHook:
        for (std::size_t i = 0; i < list.size(); ++i)
            if (Component* c = list[i]) c->fixedUpdate();
        break;
    case UpdateHook:
        for (std::size_t i = 0; i < list.size(); ++i)
            if (Component* c = list[i]) c->update();
        break;
    case LateHook:
        for (std::size_t i = 0; i < list.size(); ++i)
            if (Component* c = list[i]) c->lateUpdate();
        break;
    }
    if (m_listDirty[hook]) {
        std::size_t out = 0;
        // Survivors move down in place, which works because out never passes the read position.
        // Each slot must be rewritten along with the move, since unlist uses it as an index.
        for (Component* c : list) {
            if (!c) continue;
            c->m_listSlot[hook] = static_cast<int>(out);
            list[out++] = c;
        }
        list.resize(out);
        m_listDirty[hook] = false;
    }
}

// Adds the component to the lists of the hooks its class overrides. A slot of 0 or more means it
// is already in that list, which prevents double calls. A started component enabled again during a
// pass is appended and reached by that same pass.
void Engine::list(Component& c) {
    const ClassInfo& cls = c.classInfo();
    const bool wants[3] = {cls.hasFixedUpdate, cls.hasUpdate, cls.hasLateUpdate};
    for (int h = 0; h < 3; ++h) {
        if (!wants[h] || c.m_listSlot[h] >= 0) continue;
        c.m_listSlot[h] = static_cast<int>(m_lists[h].size());
        m_lists[h].push_back(&c);
    }
}

// Leaves a null instead of erasing, because erasing would shift the index a running dispatch is
// using and the slots stored in other components.
void Engine::unlist(Component& c) {
    for (int h = 0; h < 3; ++h) {
        if (c.m_listSlot[h] < 0) continue;
        m_lists[h][static_cast<std::size_t>(c.m_listSlot[h])] = nullptr;
        c.m_listSlot[h] = -1;
        m_listDirty[h] = true;
    }
}

void Engine::startPending() {
    while (!m_pendingStart.empty()) {
        // The queue is moved out before the walk because start handlers may enable more
        // components; those land in the emptied queue and the outer loop takes them next.
        auto pending = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto& ref : pending) {
            Component* c = ref.get();
            if (!c || !c->m_pendingStart) continue;
            // Cleared before the checks below, so a component skipped because it is disabled can
            // be queued again when it is next enabled.
            c->m_pendingStart = false;
            // An object destroyed since it was enabled (even in its own awake) is never started.
            if (!c->m_live || c->m_started || c->object().destroyRequested()) continue;
            c->m_started = true;
            c->start();
            // A component that disabled itself in start stays unlisted; enableComponent lists it
            // later because m_started is set.
            if (c->m_live) list(*c);
        }
    }
}

// ---- component and object lifecycle ---------------------------------------------------------

void Engine::enableComponent(Component& c) {
    // The one gate to the live state, so callers may try it on a component that is not ready:
    // nothing happens until it is woken, enabled, on an active object and not marked for
    // destruction.
    if (c.m_live || !c.m_enabled || !c.m_awoken || c.m_destroyRequested || c.object().destroyRequested() ||
        !c.object().activeInHierarchy())
        return;
    // Set before the handler so that a nested enable returns at the gate and a nested disable can
    // be noticed afterwards.
    c.m_live = true;
    c.onEnable();
    if (!c.m_live) return; // disabled itself
    if (c.m_started) list(c);
    else if (!c.m_pendingStart) {
        c.m_pendingStart = true;
        m_pendingStart.emplace_back(&c);
    }
}

void Engine::disableComponent(Component& c) {
    if (!c.m_live) return;
    // Cleared and unlisted before the handler, so a nested disable does nothing. A queued start is
    // left in place, and startPending drops it on seeing m_live false.
    c.m_live = false;
    unlist(c);
    c.onDisable();
}

void Engine::setComponentEnabled(Component& c, bool enabled) {
    if (c.m_enabled == enabled) return;
    // The flag is stored even while the object is inactive; bringToLife then reads it when the
    // object becomes active.
    c.m_enabled = enabled;
    if (enabled) enableComponent(c);
    else disableComponent(c);
}

void Engine::componentAdded(Component& c) {
    // On an inactive object the wake is left to bringToLife, which wakes components that have not
    // been woken when the object activates.
    if (!c.object().activeInHierarchy()) return;
    c.m_awoken = true;
    c.awake();
    enableComponent(c);
}

// Updates the active flag through the whole subtree and sorts the objects that changed into two
// lists, parents before children. No handler runs here, so the first handler called afterwards
// already sees the final flags.
void Engine::collectActivationChanges(SceneObject& o, bool parentActive, std::vector<SceneObject*>& woke,
                                      std::vector<SceneObject*>& slept) {
    const bool now = parentActive && o.m_activeSelf && o.m_running && !o.m_destroyRequested;
    if (now != o.m_activeInHierarchy) {
        o.m_activeInHierarchy = now;
        (now ? woke : slept).push_back(&o);
    }
    for (auto& ch : o.m_children) collectActivationChanges(*ch, now, woke, slept);
}

void Engine::objectActivationChanged(SceneObject& object) { bringToLife({&object}); }

void Engine::bringToLife(const std::vector<SceneObject*>& subtreeRoots) {
    std::vector<SceneObject*> woke, slept;
    for (SceneObject* root : subtreeRoots) {
        const bool parentActive = root->m_parent ? root->m_parent->m_activeInHierarchy : true;
        collectActivationChanges(*root, parentActive, woke, slept);
    }
    // Objects going inactive are dealt with before others wake. Components are walked by index
    // because a handler may add one, which could move the vector's storage.
    for (SceneObject* o : slept) {
        for (std::size_t i = 0; i < o->m_components.size(); ++i) disableComponent(*o->m_components[i]);
        killSequencesOf(*o);
    }
    // Every component is woken before any is enabled. Handles, not pointers: a wake handler may
    // destroy or deactivate what follows it.
    std::vector<Ref<SceneObject>> refs(woke.begin(), woke.end());
    for (auto& r : refs)
        if (SceneObject* o = r.get(); o && o->m_activeInHierarchy)
            for (std::size_t i = 0; i < o->m_components.size(); ++i) {
                Component& c = *o->m_components[i];
                if (!c.m_awoken && !c.m_destroyRequested) {
                    // Set before the call, so a nested activation caused by awake does not wake
                    // this component twice.
                    c.m_awoken = true;
                    c.awake();
                }
            }
    for (auto& r : refs)
        if (SceneObject* o = r.get(); o && o->m_activeInHierarchy)
            for (std::size_t i = 0; i < o->m_components.size(); ++i) enableComponent(*o->m_components[i]);
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *obj;
    if (parent) {
        obj->m_parent = parent;
        // A child takes over its parent's running flag, so a child of a parent that is not running
        // stays inactive and its components are not woken yet.
        obj->m_running = parent->m_running;
        parent->m_children.push_back(std::move(obj));
    } else {
        obj->m_running = true;
        m_sceneRoots.push_back(std::move(obj));
    }
    objectActivationChanged(ref);
    return ref;
}

void Engine::adoptRoot(std::unique_ptr<SceneObject> root, bool persistent) {
    root->m_parent = nullptr;
    root->m_persistent = persistent;
    (persistent ? m_persistentRoots : m_sceneRoots).push_back(std::move(root));
}

// Hands ownership of a root to the caller, or null if the object is in neither root list. Dropping
// the result deletes the object.
std::unique_ptr<SceneObject> Engine::releaseRoot(SceneObject& root) {
    for (auto* listPtr : {&m_sceneRoots, &m_persistentRoots}) {
        auto& roots = *listPtr;
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == &root) {
                auto owned = std::move(*it);
                roots.erase(it);
                return owned;
            }
    }
    return nullptr;
}

bool Engine::isPersistentRoot(const SceneObject& o) const { return o.m_parent == nullptr && o.m_persistent; }

void Engine::dontDestroyOnLoad(SceneObject& object) {
    if (object.m_parent) {
        logWarning("dontDestroyOnLoad: '" + object.path() + "' is not a root object; it stays with its scene");
        return;
    }
    if (object.m_persistent) return;
    auto owned = releaseRoot(object);
    if (owned) adoptRoot(std::move(owned), true);
}

void Engine::destroy(SceneObject* object, float delay) {
    if (!object || object->m_destroyRequested) return;
    if (delay > 0) {
        // The object is not marked yet, so an immediate destroy can still come first; the stored
        // handle then reads as null.
        m_delayedDestroys.push_back({object, m_time.time + delay});
        return;
    }
    // Marks and queues only: the object stays in place and active until the end of the frame, and
    // the mark makes repeated requests do nothing.
    object->m_destroyRequested = true;
    m_destroyQueue.emplace_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->m_destroyRequested) return;
    component->m_destroyRequested = true;
    m_componentDestroyQueue.emplace_back(component);
}

// Runs the farewell handlers for an object and its subtree without deleting anything, so pointers
// within the subtree stay valid meanwhile. Handlers of an object run before those of its children,
// and modules hear of it after its children are done.
void Engine::teardown(SceneObject& object) {
    object.m_destroyRequested = true;
    // Cleared first, so a handler below can neither enable a component nor start a sequence on
    // this object.
    object.m_activeInHierarchy = false;
    for (std::size_t i = 0; i < object.m_components.size(); ++i) disableComponent(*object.m_components[i]);
    killSequencesOf(object);
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        c.m_destroyRequested = true;
        if (c.m_awoken) c.onDestroy();
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) teardown(*object.m_children[i]);
    forEachModule([&](EngineModule& m) { m.objectDestroyed(object); });
}

void Engine::destroyNow(SceneObject& object) {
    teardown(object);
    // Erasing the owning pointer deletes the object, so the reference must not be used after this
    // block.
    if (SceneObject* p = object.m_parent) {
        auto& kids = p->m_children;
        auto it = std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == &object; });
        if (it != kids.end()) kids.erase(it);
    } else {
        releaseRoot(object); // the returned owner deletes it here
    }
}

void Engine::destroyNonPersistentRoots() {
    // Deleting may run handlers that create objects; repeat until the scene is empty.
    while (!m_sceneRoots.empty()) {
        // Moved out so that roots created by handlers collect in the emptied list for the next
        // round. Each root of a batch is torn down before the batch is deleted, which lets
        // handlers still reach its other roots.
        auto roots = std::move(m_sceneRoots);
        m_sceneRoots.clear();
        for (auto& r : roots) teardown(*r);
        roots.clear();
    }
}

void Engine::endOfFrame() {
    if (!m_delayedDestroys.empty()) {
        // Entries that still have to wait and whose object is alive go to the front; the rest are
        // taken out. That tail can hold dead handles, which destroy ignores as null. A request
        // made at time 2 with a delay of 0.5 is taken in the first frame whose time reaches 2.5.
        auto due = std::partition(m_delayedDestroys.begin(), m_delayedDestroys.end(),
                                  [&](const DelayedDestroy& d) { return d.object && d.at > m_time.time + 1e-9; });
        std::vector<DelayedDestroy> now(due, m_delayedDestroys.end());
        m_delayedDestroys.erase(due, m_delayedDestroys.end());
        for (auto& d : now) destroy(d.object.get());
    }
    // Repeats because a handler may queue further destructions, which are then carried out in this
    // same frame.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        auto comps = std::move(m_componentDestroyQueue);
        m_componentDestroyQueue.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            disableComponent(*c);
            stopSequences(*c);
            if (c->m_awoken) c->onDestroy();
            auto& list = c->object().m_components;
            // Looked up after onDestroy, since that handler may have changed the component list.
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objects = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.get()) destroyNow(*o);
    }
    m_scenes->endOfFrame();
}

// ---- finding --------------------------------------------------------------------------------

std::vector<SceneObject*> Engine::roots() const {
    // A copy, with scene roots ahead of persistent ones, so searches by name or tag prefer the
    // scene's objects.
    std::vector<SceneObject*> out;
    out.reserve(m_sceneRoots.size() + m_persistentRoots.size());
    for (auto& r : m_sceneRoots) out.push_back(r.get());
    for (auto& r : m_persistentRoots) out.push_back(r.get());
    return out;
}

namespace {
// Searches depth first, testing an object before its children. An inactive object hides its whole
// subtree.
template <class Pred>
SceneObject* findActive(SceneObject& o, const Pred& pred) {
    if (!o.activeInHierarchy()) return nullptr;
    if (pred(o)) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (SceneObject* f = findActive(*o.child(i), pred)) return f;
    return nullptr;
}
template <class Pred>
void findAllActive(SceneObject& o, const Pred& pred, std::vector<SceneObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (pred(o)) out.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) findAllActive(*o.child(i), pred, out);
}
} // namespace

SceneObject* Engine::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        SceneObject* o = findPath(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    for (SceneObject* r : roots())
        if (SceneObject* f = findActive(*r, [&](SceneObject& o) { return o.name() == name; })) return f;
    return nullptr;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    for (SceneObject* r : roots())
        if (SceneObject* f = findActive(*r, [&](SceneObject& o) { return o.tag() == tag; })) return f;
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (SceneObject* r : roots()) findAllActive(*r, [&](SceneObject& o) { return o.tag() == tag; }, out);
    return out;
}

// Splits off the first segment: "a/b/c" looks for roots named "a" and asks each for "b/c" until
// one has it. Inactive objects are found too, which is why find checks activity itself.
SceneObject* Engine::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* r : roots()) {
        if (r->name() != head || r->destroyRequested()) continue;
        if (slash == std::string_view::npos) return r;
        if (SceneObject* f = r->findChild(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

// ---- delayed calls ----------------------------------------------------------------------------

void Engine::schedule(Component& target, const MethodInfo& method, float delay, float period) {
    // A negative delay counts as 0, and even then the call waits for the next runScheduled instead
    // of running here.
    m_scheduled.push_back({&target, &method, m_time.time + std::max(0.0f, delay), period, m_nextScheduleSeq++});
}

void Engine::cancelScheduled(const Component& target, std::string_view method) {
    // Only marked, because runScheduled may be in the middle of its pass and holds indexes into
    // this vector. An empty name matches each call of the target.
    for (auto& s : m_scheduled)
        if (s.target.get() == &target && (method.empty() || s.method->name == method)) s.cancelled = true;
}

bool Engine::isScheduled(const Component& target, std::string_view method) const {
    return std::any_of(m_scheduled.begin(), m_scheduled.end(), [&](const Scheduled& s) {
        return !s.cancelled && s.target.get() == &target && (method.empty() || s.method->name == method);
    });
}

void Engine::runScheduled() {
    const std::uint64_t limit = m_nextScheduleSeq;
    const double now = m_time.time + 1e-9;
    // Indexes are gathered before any call is made, so calls scheduled by a handler wait for a
    // later frame. Sorting makes a call due at 1.0 run before one due at 1.2 when a single frame
    // passes both.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < m_scheduled.size(); ++i) {
        const Scheduled& s = m_scheduled[i];
        if (!s.cancelled && s.seq < limit && s.due <= now) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const Scheduled& x = m_scheduled[a];
        const Scheduled& y = m_scheduled[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (std::size_t i : due) {
        Scheduled& s = m_scheduled[i]; // re-read: calls may have appended to the vector
        if (s.cancelled) continue;
        Component* target = s.target.get();
        if (!target) {
            s.cancelled = true;
            continue;
        }
        // Copied, and the entry updated, before the call: the called method may schedule
        // something, and growth of the vector would leave s dangling.
        const MethodInfo* method = s.method;
        // Counted from the old due time, so late frames cause no drift. With due 1.0, period 0.5
        // and time 2.2, one call runs now and the entry becomes due at 1.5, so missed calls are
        // made up one per frame.
        if (s.period > 0) s.due += s.period;
        else s.cancelled = true;
        method->call(*target, {});
    }
    std::erase_if(m_scheduled, [](const Scheduled& s) { return s.cancelled; });
}

// ---- sequences --------------------------------------------------------------------------------

SequenceId Engine::startSequence(Component& owner, Sequence sequence) {
    if (!sequence) return 0;
    if (!owner.object().activeInHierarchy()) {
        logWarning("a sequence cannot start on the inactive object '" + owner.object().path() + "'");
        return 0;
    }
    auto task = std::make_unique<Task>();
    task->id = m_nextSequenceId++;
    task->owner = &owner;
    task->root = sequence.release();
    task->root.promise().engine = this;
    // The task lives on the heap, so this reference holds even if the sequence starts others and
    // m_tasks grows.
    Task& t = *task;
    m_tasks.push_back(std::move(task));
    // Runs at once up to its first wait.
    t.running = true;
    t.root.resume();
    t.running = false;
    // A sequence that finished or was stopped during its first run is destroyed now, though its id
    // is still returned; stopping that id later does nothing.
    if (t.root.done() || t.killRequested) {
        t.root.destroy();
        t.root = {};
    }
    return t.id;
}

void Engine::stopSequence(SequenceId id) {
    for (auto& t : m_tasks)
        if (t->id == id && t->root) {
            // A coroutine may be destroyed only while suspended. One that stops itself is
            // therefore flagged, and whoever resumed it destroys it once control returns.
            if (t->running) t->killRequested = true;
            else {
                t->root.destroy();
                t->root = {};
            }
        }
}

void Engine::stopSequences(const Component& owner) {
    for (auto& t : m_tasks)
        if (t->root && t->owner.get() == &owner) stopSequence(t->id);
}

// Matches owners on exactly this object, not on its children; bringToLife and teardown call it
// once for each object they handle.
void Engine::killSequencesOf(const SceneObject& subtree) {
    for (auto& t : m_tasks) {
        if (!t->root) continue;
        Component* owner = t->owner.get();
        if (owner && &owner->object() == &subtree) stopSequence(t->id);
    }
}

namespace {
// Follows the chain of awaited children to the deepest one, which is the coroutine that holds the
// current wait.
Sequence::Handle innermost(Sequence::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
} // namespace

// Resumes a task if its wait is over and returns true when the caller should destroy it.
bool Engine::resumeTask(Task& task) {
    Sequence::Handle h = innermost(task.root);
    SequenceWait& w = h.promise().wait;
    // Holds the wait for at least one frame: with afterFrame at 10, the earliest resume is in
    // frame 11, even if the condition is already met.
    if (m_time.frameCount <= w.afterFrame) return false;
    switch (w.kind) {
    case SequenceWait::Kind::Seconds:
        if (m_time.time + 1e-9 < w.until) return false;
        break;
    case SequenceWait::Kind::Until:
        if (w.condition && !w.condition()) return false;
        break;
    case SequenceWait::Kind::None:
    case SequenceWait::Kind::Frame: break;
    }
    task.running = true;
    for (;;) {
        // Cleared before resuming, so that nothing of the old wait carries over into the next one.
        h.promise().wait = {};
        h.resume();
        if (task.killRequested || !h.done()) break;
        if (h == task.root) break;
        Sequence::Handle parent = h.promise().parent;
        // Unlinked before the parent resumes, so innermost cannot return the finished child. The
        // loop then runs the parent in the same frame, and goes on up the chain for as long as
        // each one finishes.
        parent.promise().child = {};
        h = parent; // the finished child is destroyed when the parent's co_await completes
    }
    task.running = false;
    return task.killRequested || task.root.done();
}

void Engine::runSequences() {
    // Sequences started during this pass have already run up to their first wait, so they are left
    // for the next frame.
    const SequenceId limit = m_nextSequenceId;
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        Task* t = m_tasks[i].get(); // tasks are heap-allocated: the pointer survives appends
        if (!t->root || t->id >= limit) continue;
        Component* owner = t->owner.get();
        // Checked before resuming, so a sequence does not run on behalf of a component that is
        // gone or whose object is inactive.
        if (!owner || !owner->object().activeInHierarchy()) {
            t->root.destroy();
            t->root = {};
            continue;
        }
        if (resumeTask(*t)) {
            t->root.destroy();
            t->root = {};
        }
    }
    // Finished tasks are removed only here, after the walk, so the index above and the loops that
    // stop sequences are not disturbed.
    std::erase_if(m_tasks, [](const std::unique_ptr<Task>& t) { return !t->root; });
}

} // namespace host
