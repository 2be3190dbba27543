#pragma once
// Scenes: the build list (content/build.json: {"scenes": [names in build order]}), loads at
// once or in the background, and the scene that is running.
//
// A load at once takes effect at the end of the frame. A background load reads and parses its
// files on a loader thread, then builds the objects on the main thread in slices (so frames go
// on), reaching a progress of exactly 0.9 when everything is built; it then switches scenes at
// the end of the frame unless it is held back (allowActivation false). A load that fails logs
// one error naming the file and JSON path, and the running scene goes on.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace host {

class Engine;
class SceneObject;
struct SceneDesc;
class SceneBuild;

/// One background load, as the component that started it sees it.
class SceneLoad {
public:
    ~SceneLoad();
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool failed() const { return m_failed; }
    const std::string& sceneName() const { return m_name; }
    /// False holds the finished load at 0.9 without switching scenes.
    bool allowActivation = true;

private:
    friend class SceneManager;
    std::string m_name;
    int m_buildIndex = -1;
    float m_progress = 0;
    bool m_done = false;
    bool m_failed = false;
    std::thread m_worker;
    std::atomic<bool> m_parsed{false};
    std::unique_ptr<SceneDesc> m_desc; ///< written by the worker before m_parsed is set
    std::string m_parseError;
    std::unique_ptr<SceneBuild> m_build;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    int sceneCount();
    /// Build index of a scene name, or -1.
    int buildIndexOf(std::string_view name);
    std::string nameAt(int buildIndex);

    const std::string& activeSceneName() const { return m_activeName; }
    int activeBuildIndex() const { return m_activeIndex; }
    /// How many times a scene has become the running one (a reload of the same scene counts).
    int switchCount() const { return m_switches; }

    /// Switches to the scene at the end of this frame. False (and an error logged) for a name
    /// or index not in the build list; the running scene then goes on.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    /// Loads and switches right now (start-up, tests). False if the scene could not be loaded.
    bool loadSceneNow(std::string_view name);

    /// Starts a background load; nullptr (and an error logged) for an unknown name or index.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);

    /// Builds prefab `name` now, under `parent` or as a root of the running scene, awake and
    /// enabled; its root is named "<name>(Clone)". nullptr (error logged) on bad prefab data.
    SceneObject* instantiate(std::string_view prefab, SceneObject* parent = nullptr);

    /// Deterministic loads (headless runs, tests, the default) wait for the loader thread in the
    /// frame after the load starts and build a fixed number of objects per frame, so a run with
    /// the same inputs switches scenes in the same frame every time. Otherwise (a window) frames
    /// never wait and building is limited to about 4 ms per frame.
    void setDeterministic(bool deterministic) { m_deterministic = deterministic; }
    /// Objects built per frame by a deterministic background load.
    void setObjectsPerFrame(int objects) { m_objectsPerFrame = objects > 0 ? objects : 1; }

    // Engine hooks
    void frameBegin();
    void endOfFrame();

private:
    bool loadBuildList();
    std::optional<int> checkName(std::string_view name, const char* what);
    std::optional<std::string> checkIndex(int index, const char* what);
    void activate(std::vector<std::unique_ptr<SceneObject>> roots, const std::string& name, int index);
    std::shared_ptr<SceneLoad> startAsync(const std::string& name, int index);
    static void markRunning(SceneObject& o);

    Engine& m_engine;
    bool m_buildListLoaded = false;
    std::vector<std::string> m_buildList;
    std::string m_activeName;
    int m_activeIndex = -1;
    int m_switches = 0;
    std::optional<std::string> m_pendingSwitch;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
    bool m_deterministic = true;
    int m_objectsPerFrame = 500;
};

} // namespace host
