/*
 * Turns parsed scene and prefab descriptions into live objects and decides when the running scene
 * is replaced. SceneBuild creates objects in description order and resolves references last; its
 * roots stay outside the engine until activate or instantiate adopts them. Immediate loads and
 * instantiate do all of this in one call, while a background load parses on its own thread, is
 * built in slices by frameBegin and is switched in by endOfFrame. Except for the parsing, the work
 * and the load's state belong to the main thread, and m_parsed is the signal that hands the result
 * over.
 */
#include "host/core/SceneManager.h"

#include "host/core/Asset.h"
#include "host/core/Component.h"
#include "host/core/Content.h"
#include "host/core/Engine.h"
#include "host/core/LoadContext.h"
#include "host/core/Log.h"
#include "host/core/Reflection.h"
#include "host/core/SceneDesc.h"
#include "host/core/SceneObject.h"
#include "host/core/SceneParser.h"

#include <chrono>

namespace host {

/// Builds the objects of a description on the main thread, a slice at a time. Nothing it
/// builds is part of a running scene (no hooks run) until the manager adopts its roots.
class SceneBuild : public ObjectResolver {
public:
    SceneBuild(Engine& engine, std::unique_ptr<SceneDesc> desc)
        : m_engine(engine), m_desc(std::move(desc)), m_ctx(&engine.assets(), "") {
        // One slot for each described object, null until that object is built, so parent and
        // refBase indexes can be used directly.
        m_objects.resize(m_desc->objects.size(), nullptr);
    }

    /// Builds up to `count` more objects; true once all are built and references resolved.
    bool step(std::size_t count) {
        while (m_next < m_desc->objects.size() && count-- > 0) buildOne(m_next++);
        // References wait until every object exists, because a field may name an object that is
        // built later.
        if (m_next < m_desc->objects.size()) return false;
        if (!m_resolved) {
            m_ctx.resolveAll(*this);
            m_resolved = true;
        }
        return true;
    }
    bool finished() const { return m_resolved; }
    // An empty scene counts as complete, which avoids 0/0. frameBegin caps this value at 0.99, so
    // an unfinished load shows at most 0.3 + 0.6 * 0.99 = 0.894 and cannot be taken for a built
    // one.
    float fraction() const {
        return m_desc->objects.empty() ? 1.0f : static_cast<float>(m_next) / static_cast<float>(m_desc->objects.size());
    }
    const LoadContext& context() const { return m_ctx; }
    std::vector<std::unique_ptr<SceneObject>> takeRoots() { return std::move(m_roots); }

    // With a base, the path is searched below it; without one, its first name must be a root.
    // "Canvas/Panel/Label" splits into the head "Canvas" and the rest "Panel/Label". If a root
    // matches but lacks the rest, the loop goes on, since several roots may share a name.
    SceneObject* resolve(SceneObject* base, std::string_view path) const override {
        if (base) return path == "." ? base : base->findChild(path);
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        for (const auto& r : m_roots) {
            if (r->name() != head) continue;
            if (slash == std::string_view::npos) return r.get();
            if (SceneObject* f = r->findChild(path.substr(slash + 1))) return f;
        }
        return nullptr;
    }

private:
    void buildOne(std::size_t i) {
        const ObjectDesc& d = m_desc->objects[i];
        auto obj = std::make_unique<SceneObject>(m_engine, d.name);
        SceneObject* raw = obj.get();
        raw->m_tag = d.tag;
        // Sets the member directly, because setActive would notify the engine about an object that
        // is not in a scene yet.
        raw->m_activeSelf = d.active;
        raw->m_transform.setLocalPosition(d.position);
        raw->m_transform.setLocalEulerAngles(d.rotation);
        raw->m_transform.setLocalScale(d.scale);
        if (d.parent >= 0) {
            // Relies on parents coming before their children in the description; otherwise this
            // slot would still be null.
            SceneObject* parent = m_objects[static_cast<std::size_t>(d.parent)];
            raw->m_parent = parent;
            parent->m_children.push_back(std::move(obj));
        } else {
            m_roots.push_back(std::move(obj));
        }
        m_objects[i] = raw;

        for (const ComponentDesc& c : d.components) {
            const ClassInfo* cls = ClassRegistry::instance().find(c.type);
            m_ctx.setFile(c.file);
            if (!cls) {
                m_ctx.fail(c.where + "/type", "unknown component class \"" + c.type + "\"");
                // Building goes on after a failure so that later problems are recorded too;
                // callers check context().ok() at the end and drop the whole build.
                continue;
            }
            if (!cls->create) {
                m_ctx.fail(c.where + "/type", "component class \"" + c.type + "\" cannot be created on its own");
                continue;
            }
            auto comp = cls->create();
            Component* made = comp.get();
            comp->m_enabled = c.enabled;
            // Attached before its fields load, so the component already knows its object and
            // class. The move empties comp, which is why the raw pointer was taken first.
            raw->attachComponent(std::move(comp), *cls);
            void* self = cls->self(made);
            for (const FieldDesc& f : c.fields) {
                // Set again for each field, since an override may come from a different file than
                // the component.
                m_ctx.setFile(f.file);
                // Null means paths start at the scene roots. The base object must already be
                // built, or its slot would be null and be taken for that case.
                m_ctx.setRefBase(f.refBase >= 0 ? m_objects[static_cast<std::size_t>(f.refBase)] : nullptr);
                const FieldInfo* info = cls->findField(f.name);
                if (!info) {
                    m_ctx.fail(f.where, "unknown field \"" + f.name + "\" of " + c.type);
                    continue;
                }
                // The result can be ignored because the loader reports its failure through the
                // context.
                info->load(self, f.value, m_ctx, f.where);
            }
        }
    }

    Engine& m_engine;
    std::unique_ptr<SceneDesc> m_desc;
    LoadContext m_ctx;
    // Borrowed pointers in description order; m_roots and the parents' child lists own the
    // objects.
    std::vector<SceneObject*> m_objects;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::size_t m_next = 0;
    bool m_resolved = false;
};

SceneLoad::~SceneLoad() {
    // Destroying a joinable std::thread ends the program, and the worker still writes to this
    // object until it finishes.
    if (m_worker.joinable()) m_worker.join();
}

SceneManager::SceneManager(Engine& engine) : m_engine(engine) {}

SceneManager::~SceneManager() {
    // Callers may keep a SceneLoad longer than the manager, so its destructor may come too late:
    // the workers read the engine's content and must stop here.
    for (auto& l : m_loads)
        if (l->m_worker.joinable()) l->m_worker.join();
}

bool SceneManager::loadBuildList() {
    // The file is read only once. After a failure the list stays empty and later calls return
    // false without logging again.
    if (m_buildListLoaded) return !m_buildList.empty();
    m_buildListLoaded = true;
    const auto path = m_engine.content().root() / "build.json";
    std::string error;
    auto text = Content::readFile(path, &error);
    nlohmann::json j;
    if (!text || !parseJsonText(*text, j, error)) {
        logError("build list: " + path.string() + ": " + error);
        return false;
    }
    auto it = j.is_object() ? j.find("scenes") : j.end();
    if (it == j.end() || !it->is_array()) {
        logError("build list: " + path.string() + ": expected {\"scenes\": [scene names]}");
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& n = (*it)[i];
        if (!n.is_string() || !Content::isValidName(n.get<std::string>())) {
            logError("build list: " + path.string() + ": /scenes/" + std::to_string(i) + ": expected a scene name");
            // One bad entry drops the whole list, since skipping it would shift the build index of
            // every scene after it.
            m_buildList.clear();
            return false;
        }
        m_buildList.push_back(n.get<std::string>());
    }
    return true;
}

int SceneManager::sceneCount() {
    loadBuildList();
    return static_cast<int>(m_buildList.size());
}

int SceneManager::buildIndexOf(std::string_view name) {
    loadBuildList();
    for (std::size_t i = 0; i < m_buildList.size(); ++i)
        if (m_buildList[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::nameAt(int buildIndex) {
    loadBuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_buildList.size())) return {};
    return m_buildList[static_cast<std::size_t>(buildIndex)];
}

std::optional<int> SceneManager::checkName(std::string_view name, const char* what) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        logError(std::string(what) + ": no scene named \"" + std::string(name) + "\" in the build list");
        return std::nullopt;
    }
    return index;
}

std::optional<std::string> SceneManager::checkIndex(int index, const char* what) {
    std::string name = nameAt(index);
    if (name.empty()) {
        logError(std::string(what) + ": no scene with build index " + std::to_string(index) + " (the build list has " +
                 std::to_string(m_buildList.size()) + ")");
        return std::nullopt;
    }
    return name;
}

bool SceneManager::loadScene(std::string_view name) {
    if (!checkName(name, "load scene")) return false;
    // Only noted here and carried out by endOfFrame; a later call in the same frame replaces the
    // earlier one.
    m_pendingSwitch = std::string(name);
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    auto name = checkIndex(buildIndex, "load scene");
    if (!name) return false;
    m_pendingSwitch = *name;
    return true;
}

// Parses and builds everything before touching the running scene, so each early return leaves that
// scene as it was.
bool SceneManager::loadSceneNow(std::string_view name) {
    const auto index = checkName(name, "load scene");
    if (!index) return false;
    ParseResult parsed = parseSceneFile(m_engine.content(), std::string(name));
    if (!parsed.desc) {
        logError("scene \"" + std::string(name) + "\" not loaded: " + parsed.error);
        return false;
    }
    SceneBuild build(m_engine, std::make_unique<SceneDesc>(std::move(*parsed.desc)));
    build.step(SIZE_MAX);
    if (!build.context().ok()) {
        logError("scene \"" + std::string(name) + "\" not loaded: " + build.context().summary());
        return false;
    }
    // Marked before activate, so a load that starts during activation is not cancelled with the
    // old ones.
    for (auto& l : m_loads) l->m_failed = true; // superseded by this switch
    activate(build.takeRoots(), std::string(name), *index);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::startAsync(const std::string& name, int index) {
    auto load = std::make_shared<SceneLoad>();
    load->m_name = name;
    load->m_buildIndex = index;
    // The thread gets a plain pointer: if it held the last shared_ptr, the destructor would try to
    // join its own thread. The joins keep the object alive long enough.
    SceneLoad* raw = load.get();
    const Content& content = m_engine.content();
    raw->m_worker = std::thread([raw, &content, name] {
        ParseResult parsed = parseSceneFile(content, name);
        if (parsed.desc) raw->m_desc = std::make_unique<SceneDesc>(std::move(*parsed.desc));
        else raw->m_parseError = std::move(parsed.error);
        // Must be the worker's last write. The release pairs with the acquire in frameBegin, which
        // makes m_desc or m_parseError visible there.
        raw->m_parsed.store(true, std::memory_order_release);
    });
    m_loads.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    const auto index = checkName(name, "background load");
    return index ? startAsync(std::string(name), *index) : nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
    auto name = checkIndex(buildIndex, "background load");
    return name ? startAsync(*name, buildIndex) : nullptr;
}

void SceneManager::frameBegin() {
    using Clock = std::chrono::steady_clock;
    // One deadline is shared by all loads of the frame, but each load being built still gets at
    // least one slice of 50 objects, even past it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(4);
    for (auto& l : m_loads) {
        if (l->m_failed || l->m_done) continue;
        if (!l->m_build) {
            if (m_deterministic) {
                // Waits however long parsing takes, so the frame in which building starts does not
                // depend on thread timing.
                if (l->m_worker.joinable()) l->m_worker.join();
            } else if (!l->m_parsed.load(std::memory_order_acquire)) {
                continue;
            }
            if (l->m_worker.joinable()) l->m_worker.join();
            if (!l->m_desc) {
                logError("scene \"" + l->m_name + "\" not loaded: " + l->m_parseError);
                l->m_failed = true;
                continue;
            }
            l->m_build = std::make_unique<SceneBuild>(m_engine, std::move(l->m_desc));
            l->m_progress = 0.3f;
        }
        // Already built and waiting at 0.9 for endOfFrame to switch.
        if (l->m_build->finished()) continue;
        bool done;
        if (m_deterministic) {
            // With 500 per frame, 1200 objects take three frames: progress goes to 0.55, then 0.8,
            // then 0.9.
            done = l->m_build->step(static_cast<std::size_t>(m_objectsPerFrame));
        } else {
            do done = l->m_build->step(50);
            while (!done && Clock::now() < deadline);
        }
        if (done && !l->m_build->context().ok()) {
            logError("scene \"" + l->m_name + "\" not loaded: " + l->m_build->context().summary());
            l->m_build.reset();
            l->m_failed = true;
            continue;
        }
        // Exactly 0.9 once built: callers compare with it.
        l->m_progress = done ? 0.9f : 0.3f + 0.6f * std::min(l->m_build->fraction(), 0.99f);
    }
}

void SceneManager::endOfFrame() {
    if (m_pendingSwitch) {
        const std::string name = std::move(*m_pendingSwitch);
        // Cleared before loading, so a switch requested while the new scene comes to life is kept
        // for the next frame end.
        m_pendingSwitch.reset();
        loadSceneNow(name);
        return;
    }
    for (auto& l : m_loads) {
        if (l->m_failed || l->m_done || !l->m_build || !l->m_build->finished() || !l->allowActivation) continue;
        // The build owns the roots, so they are taken out before it is reset.
        auto roots = l->m_build->takeRoots();
        l->m_build.reset();
        l->m_progress = 1.0f;
        l->m_done = true;
        // Only one load can win; the others are failed before activate, so loads started by the
        // new scene survive.
        for (auto& other : m_loads)
            if (other != l && !other->m_done) other->m_failed = true;
        activate(std::move(roots), l->m_name, l->m_buildIndex);
        // Needed as well as sufficient: a load started during activate may grow m_loads and
        // invalidate this loop's iterators.
        break;
    }
    std::erase_if(m_loads, [](const std::shared_ptr<SceneLoad>& l) {
        // A cancelled load stays listed while its worker is still parsing, because dropping the
        // last reference would join the thread and stall the frame.
        return (l->m_done || l->m_failed) && (!l->m_worker.joinable() || l->m_parsed.load());
    });
}

void SceneManager::activate(std::vector<std::unique_ptr<SceneObject>> roots, const std::string& name, int index) {
    // The old roots go before the new ones are adopted, so this call cannot take the new scene
    // with it.
    m_engine.destroyNonPersistentRoots();
    m_activeName = name;
    m_activeIndex = index;
    ++m_switches;
    std::vector<SceneObject*> raw;
    for (auto& r : roots) {
        raw.push_back(r.get());
        markRunning(*r);
        m_engine.adoptRoot(std::move(r), false);
    }
    // Called once for all roots, after every one is marked running and adopted.
    m_engine.bringToLife(raw);
}

SceneObject* SceneManager::instantiate(std::string_view prefab, SceneObject* parent) {
    ParseResult parsed = parsePrefabFile(m_engine.content(), std::string(prefab));
    if (!parsed.desc) {
        logError("instantiate \"" + std::string(prefab) + "\": " + parsed.error);
        return nullptr;
    }
    SceneBuild build(m_engine, std::make_unique<SceneDesc>(std::move(*parsed.desc)));
    build.step(SIZE_MAX);
    if (!build.context().ok()) {
        logError("instantiate \"" + std::string(prefab) + "\": " + build.context().summary());
        return nullptr;
    }
    auto roots = build.takeRoots();
    // Relies on the description having at least one root, as a prefab's single top object gives.
    SceneObject* root = roots.front().get();
    root->setName(root->name() + "(Clone)");
    markRunning(*root);
    m_engine.adoptRoot(std::move(roots.front()), false);
    // Adopted as a root first because setParent takes the object from its current owner. Passing
    // false keeps the prefab's local transform, now relative to the parent.
    if (parent) root->setParent(parent, false);
    m_engine.bringToLife({root});
    return root;
}

void SceneManager::markRunning(SceneObject& o) {
    o.m_running = true;
    for (auto& c : o.m_children) markRunning(*c);
}

} // namespace host
