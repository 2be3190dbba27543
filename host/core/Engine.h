#pragma once
// The engine loop: owns the running scenes and their objects, the clocks, delayed calls,
// sequences, scene loading and the modules (physics, audio, rendering, ...) that plug into it.
//
// One frame, in order:
//   1. scene loads observed (background loads advance; staged scenes instantiate in slices);
//   2. components enabled since the last frame are started;
//   3. zero or more physics steps as game time advances: fixedUpdate, then each module's
//      fixedStep (physics, which raises trigger and collision events after its step);
//   4. update;  5. delayed calls that are due;  6. sequences whose wait is over;
//   7. lateUpdate;  8. modules' lateFrame (rendering, audio);
//   9. end of frame: destroys take effect, then a requested scene switch.
// Calls and sequences scheduled while step 5 or 6 runs are first considered in the next frame.
#include "host/core/Handle.h"
#include "host/core/Sequence.h"
#include "host/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace host {

class AssetCache;
class Component;
class Content;
class PrefsStore;
class SceneManager;
class SceneObject;
struct ClassInfo;
struct MethodInfo;

/// A part of the engine that takes part in the frame (physics world, audio, renderer, input).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void frameBegin() {}
    virtual void fixedStep(float /*dt*/) {}
    virtual void lateFrame() {}
    /// The object is about to be deleted (its components have had onDestroy).
    virtual void objectDestroyed(SceneObject& /*object*/) {}
};

struct EngineConfig {
    std::string contentRoot;      ///< folder holding build.json, scenes/, prefabs/, data/, ...
    PrefsStore* prefs = nullptr;  ///< the saved-data store; not owned
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Frames
    /// Runs one frame of `realDelta` real seconds.
    void frame(float realDelta);
    /// Runs `count` frames of `delta` seconds each (headless runs and tests).
    void runFrames(int count, float delta = 1.0f / 60.0f);
    /// Runs frames of `delta` real seconds until `seconds` of them have run.
    void runSeconds(float seconds, float delta = 1.0f / 60.0f);
    Time& time() { return m_time; }
    const Time& time() const { return m_time; }
    void setTimeScale(float scale);

    // Objects
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys at the end of this frame (or after `delay` game seconds); repeated calls do nothing.
    void destroy(SceneObject* object, float delay = 0);
    void destroy(Component* component);
    /// Keeps a root object (and its subtree) alive across scene loads.
    void dontDestroyOnLoad(SceneObject& object);
    /// Keeps the first live instance in `instance` and destroys the object of any later one;
    /// true when `self` is the one kept. The persistent-singleton pattern of the menus and ads.
    template <class T>
    bool keepFirstInstance(T* self, Ref<T>& instance);

    /// First active object with this name / tag, searching the running scenes.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    /// An object by path from the scene roots ("Canvas/Panel/Button"), active or not.
    SceneObject* findPath(std::string_view path) const;
    template <class T>
    T* findComponent() const;
    template <class T>
    std::vector<T*> findComponents() const;
    /// Root objects of the running scenes (the active scene's first, then the persistent ones).
    std::vector<SceneObject*> roots() const;

    // Services
    SceneManager& scenes() { return *m_scenes; }
    const Content& content() const { return *m_content; }
    AssetCache& assets() { return *m_assets; }
    PrefsStore& prefs() const;
    bool hasPrefs() const { return m_prefs != nullptr; }

    template <class M>
    M* module() const;
    template <class M>
    M& addModule(std::unique_ptr<M> module);

    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    // Delayed calls and sequences (Component's invoke / startSequence forward here)
    void schedule(Component& target, const MethodInfo& method, float delay, float period);
    void cancelScheduled(const Component& target, std::string_view method); ///< empty name: all
    bool isScheduled(const Component& target, std::string_view method) const;
    SequenceId startSequence(Component& owner, Sequence sequence);
    void stopSequence(SequenceId id);
    void stopSequences(const Component& owner);

    // Used by SceneObject / Component / SceneManager
    void setComponentEnabled(Component& c, bool enabled);
    void objectActivationChanged(SceneObject& object);
    void componentAdded(Component& c);
    /// Wakes, then enables, every component of these freshly attached subtrees.
    void bringToLife(const std::vector<SceneObject*>& subtreeRoots);
    void adoptRoot(std::unique_ptr<SceneObject> root, bool persistent);
    std::unique_ptr<SceneObject> releaseRoot(SceneObject& root);
    /// Tears down (onDisable, onDestroy) and deletes every non-persistent root; scene switch.
    void destroyNonPersistentRoots();
    bool isPersistentRoot(const SceneObject& o) const;

private:
    struct Scheduled;
    struct Task;
    enum Hook { FixedHook = 0, UpdateHook = 1, LateHook = 2 };

    void startPending();
    void dispatch(Hook hook);
    void list(Component& c);
    void unlist(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void runScheduled();
    void runSequences();
    bool resumeTask(Task& task);
    void endOfFrame();
    void destroyNow(SceneObject& object);
    void teardown(SceneObject& object);
    void collectActivationChanges(SceneObject& o, bool parentActive, std::vector<SceneObject*>& woke,
                                  std::vector<SceneObject*>& slept);
    void killSequencesOf(const SceneObject& subtree);
    /// Index loop: a module's hook may add another module (which then takes part at once).
    template <class Fn>
    void forEachModule(Fn&& fn) {
        for (std::size_t i = 0; i < m_modules.size(); ++i) fn(*m_modules[i]);
    }

    Time m_time;
    double m_fixedAccumulator = 0;
    PrefsStore* m_prefs;
    std::unique_ptr<Content> m_content;
    std::unique_ptr<AssetCache> m_assets;
    std::unique_ptr<SceneManager> m_scenes;

    std::vector<std::unique_ptr<SceneObject>> m_sceneRoots;
    std::vector<std::unique_ptr<SceneObject>> m_persistentRoots;

    std::vector<Component*> m_lists[3];
    bool m_listDirty[3] = {false, false, false};
    std::vector<Ref<Component>> m_pendingStart;

    std::vector<Scheduled> m_scheduled;
    std::uint64_t m_nextScheduleSeq = 1;
    std::vector<std::unique_ptr<Task>> m_tasks;
    SequenceId m_nextSequenceId = 1;

    std::vector<Ref<SceneObject>> m_destroyQueue;
    std::vector<Ref<Component>> m_componentDestroyQueue;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<DelayedDestroy> m_delayedDestroys;

    std::vector<std::unique_ptr<EngineModule>> m_modules;
    std::unordered_map<std::type_index, EngineModule*> m_moduleByType;
    bool m_quitRequested = false;
};

} // namespace host

#include "host/core/Engine.inl"
