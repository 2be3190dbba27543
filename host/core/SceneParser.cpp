/*
 * Turns scene and prefab JSON into a flat description: objects sit in one vector and refer to each
 * other by index. Prefab instances are expanded in place while reading, then patched with what the
 * instance itself writes, so objects that come from a prefab end up as ordinary entries. A Parser
 * lives for one call and holds the parsed files and the stack of prefabs being expanded. Errors
 * found on the way down are thrown with file and JSON path, and run() turns them into the error of
 * the result.
 */
#include "host/core/SceneParser.h"

#include <algorithm>
#include <map>

namespace host {

// When parsing throws, the assignment has not happened yet, so `out` keeps its old value.
bool parseJsonText(const std::string& text, nlohmann::json& out, std::string& error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::exception& e) {
        // e.what() carries "[json.exception.parse_error.101] parse error at line L, column C: ..."
        // (or out_of_range.406 for a number too large for a double).
        std::string what = e.what();
        const auto at = what.find("] ");
        error = "malformed JSON: " + (at == std::string::npos ? what : what.substr(at + 2));
        return false;
    }
}

namespace {

// Not derived from std::exception, so run() can pass its message on unchanged and prefix other
// exceptions as unexpected.
struct ParseError {
    std::string message;
};

// Keeps a reference to the content, which must outlive it. Indices, not pointers, link the objects
// because the vector grows throughout the parse.
class Parser {
public:
    explicit Parser(const Content& content) : m_content(content) {}

    SceneDesc scene(const std::string& name) {
        SceneDesc d;
        d.name = name;
        const std::string file = "scenes/" + name + ".json";
        // The reference stays valid while the loop below loads prefabs into the same cache, since
        // std::map does not move its elements.
        const nlohmann::json& root = load("scenes", name, file, file, "");
        expectKeys(root, file, "", {"objects"});
        const nlohmann::json* objects = member(root, "objects");
        if (!objects || !objects->is_array()) fail(file, "/objects", "expected an array of objects");
        for (std::size_t i = 0; i < objects->size(); ++i)
            d.roots.push_back(object(d, (*objects)[i], file, "/objects/" + std::to_string(i), -1, -1));
        return d;
    }

    // The empty file name marks that no other file named this prefab, so a failed lookup is
    // reported against the prefab's own file.
    SceneDesc prefab(const std::string& name) {
        SceneDesc d;
        d.name = name;
        d.roots.push_back(instance(d, name, -1, "", "", -1));
        return d;
    }

private:
    // Builds messages such as "scenes/a.json: /objects/2/name: expected a string"; an empty path
    // is shown as "/".
    [[noreturn]] static void fail(const std::string& file, const std::string& where, const std::string& what) {
        throw ParseError{file + ": " + (where.empty() ? "/" : where) + ": " + what};
    }

    /// Reads content/<folder>/<name>.json; a failure is reported at `atFile`/`atWhere`, the place
    /// that named it.
    const nlohmann::json& load(const char* folder, const std::string& name, const std::string& file,
                               const std::string& atFile, const std::string& atWhere) {
        // The folder is part of the key, so a scene and a prefab of the same name do not share an
        // entry.
        const std::string key = std::string(folder) + "/" + name;
        if (auto it = m_files.find(key); it != m_files.end()) return it->second;
        std::string error;
        auto path = m_content.find(folder, name, ".json", &error);
        // A file that can't be found or read is blamed on the place that refers to it; bad
        // content, further down, is blamed on the file itself.
        if (!path) fail(atFile, atWhere, error);
        auto text = Content::readFile(*path, &error);
        if (!text) fail(atFile, atWhere, error);
        nlohmann::json j;
        if (!parseJsonText(*text, j, error)) fail(file, "", error);
        if (!j.is_object()) fail(file, "", "expected a JSON object at the top");
        return m_files.emplace(key, std::move(j)).first->second;
    }

    // Null means the key is absent. A key whose value is JSON null still gives a pointer, so the
    // type checks reject it instead of taking it as absent.
    static const nlohmann::json* member(const nlohmann::json& j, const char* key) {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    // Unknown keys are errors so that a misspelt one is reported rather than ignored. A new key
    // must be added to the list at each call that should accept it.
    static void expectKeys(const nlohmann::json& j, const std::string& file, const std::string& where,
                           std::initializer_list<const char*> allowed) {
        if (!j.is_object()) fail(file, where, "expected an object");
        for (const auto& [key, v] : j.items())
            if (std::none_of(allowed.begin(), allowed.end(), [&k = key](const char* a) { return k == a; }))
                fail(file, where + "/" + key, "unknown key \"" + key + "\"");
    }

    static std::string str(const nlohmann::json& v, const std::string& file, const std::string& where) {
        if (!v.is_string()) fail(file, where, "expected a string");
        return v.get<std::string>();
    }
    static bool boolean(const nlohmann::json& v, const std::string& file, const std::string& where) {
        if (!v.is_boolean()) fail(file, where, "expected true or false");
        return v.get<bool>();
    }
    static glm::vec3 vec3(const nlohmann::json& v, const std::string& file, const std::string& where) {
        if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); }))
            fail(file, where, "expected an array of 3 numbers");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    /// Name, tag, active flag and transform: the keys an object, an instance and an override share.
    static void properties(ObjectDesc& o, const nlohmann::json& j, const std::string& file, const std::string& where) {
        // Only keys that are present write anything, which lets the same code fill a new object
        // and patch an expanded one. An instance that gives just "position" keeps the prefab's
        // scale.
        if (auto* v = member(j, "name")) o.name = str(*v, file, where + "/name");
        if (auto* v = member(j, "tag")) o.tag = str(*v, file, where + "/tag");
        if (auto* v = member(j, "active")) o.active = boolean(*v, file, where + "/active");
        if (auto* v = member(j, "position")) o.position = vec3(*v, file, where + "/position");
        if (auto* v = member(j, "rotation")) o.rotation = vec3(*v, file, where + "/rotation");
        if (auto* v = member(j, "scale")) o.scale = vec3(*v, file, where + "/scale");
    }

    // Merges by field name. A field already in `out` is replaced as a whole, together with its
    // file, path and refBase, and keeps its position; others are appended. Overriding speed 1 with
    // speed 3 leaves one entry, 3, whose errors can point at the overriding file.
    static void fields(std::vector<FieldDesc>& out, const nlohmann::json& j, const std::string& file,
                       const std::string& where, int refBase) {
        if (!j.is_object()) fail(file, where, "expected an object of fields");
        for (const auto& [key, value] : j.items()) {
            FieldDesc f{key, value, file, where + "/" + key, refBase};
            auto same = std::find_if(out.begin(), out.end(), [&k = key](const FieldDesc& e) { return e.name == k; });
            if (same != out.end()) *same = std::move(f);
            else out.push_back(std::move(f));
        }
    }

    // Appends and does not merge, so "components" on a prefab instance adds to those the prefab
    // already has. Changing an existing one goes through overrides().
    static void components(ObjectDesc& o, const nlohmann::json& j, const std::string& file, const std::string& where,
                           int refBase) {
        if (!j.is_array()) fail(file, where, "expected an array of components");
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = where + "/" + std::to_string(i);
            expectKeys(j[i], file, at, {"type", "enabled", "fields"});
            ComponentDesc c;
            const nlohmann::json* type = member(j[i], "type");
            if (!type) fail(file, at, "a component needs a \"type\"");
            c.type = str(*type, file, at + "/type");
            if (auto* v = member(j[i], "enabled")) c.enabled = boolean(*v, file, at + "/enabled");
            if (auto* v = member(j[i], "fields")) fields(c.fields, *v, file, at + "/fields", refBase);
            c.file = file;
            c.where = at;
            o.components.push_back(std::move(c));
        }
    }

    // The parent must already be in the vector, so its index is lower than its child's. push_back
    // may reallocate, so no reference into d.objects may be used across a call. Roots get no link
    // here; scene() and prefab() record them.
    int add(SceneDesc& d, ObjectDesc o, int parent) {
        o.parent = parent;
        d.objects.push_back(std::move(o));
        const int index = static_cast<int>(d.objects.size()) - 1;
        if (parent >= 0) d.objects[static_cast<std::size_t>(parent)].children.push_back(index);
        return index;
    }

    // Adds the object before its children, giving depth-first order. refBase is -1 for objects
    // written in a scene file and the index of the instance root for those written in a prefab.
    int object(SceneDesc& d, const nlohmann::json& j, const std::string& file, const std::string& where, int parent,
               int refBase) {
        if (!j.is_object()) fail(file, where, "expected an object");
        if (auto* p = member(j, "prefab")) {
            expectKeys(j, file, where,
                       {"prefab", "name", "tag", "active", "position", "rotation", "scale", "components", "children",
                        "overrides"});
            return instance(d, str(*p, file, where + "/prefab"), parent, file, where, refBase, &j);
        }
        expectKeys(j, file, where, {"name", "tag", "active", "position", "rotation", "scale", "components", "children"});
        ObjectDesc o;
        o.file = file;
        o.where = where;
        properties(o, j, file, where);
        if (auto* v = member(j, "components")) components(o, *v, file, where + "/components", refBase);
        const int index = add(d, std::move(o), parent);
        children(d, j, file, where, index, refBase);
        return index;
    }

    void children(SceneDesc& d, const nlohmann::json& j, const std::string& file, const std::string& where, int index,
                  int refBase) {
        const nlohmann::json* kids = member(j, "children");
        if (!kids) return;
        if (!kids->is_array()) fail(file, where + "/children", "expected an array of objects");
        for (std::size_t i = 0; i < kids->size(); ++i)
            object(d, (*kids)[i], file, where + "/children/" + std::to_string(i), index, refBase);
    }

    /// Expands prefab `name` under `parent`; `use` is the instance's own JSON (null for a top-level prefab).
    int instance(SceneDesc& d, const std::string& name, int parent, const std::string& file, const std::string& where,
                 int outerBase, const nlohmann::json* use = nullptr) {
        // The stack holds only prefabs whose own "object" is being expanded. If a contains b and b
        // contains a, the second a is found in [a, b] and reported as "a -> b -> a". Using one
        // prefab many times side by side is no cycle.
        if (std::find(m_stack.begin(), m_stack.end(), name) != m_stack.end()) {
            std::string chain;
            for (const auto& s : m_stack) chain += s + " -> ";
            fail(file, where + "/prefab", "prefab cycle: " + chain + name);
        }
        const std::string prefabFile = "prefabs/" + name + ".json";
        const nlohmann::json& root = load("prefabs", name, prefabFile, file.empty() ? prefabFile : file, where + "/prefab");
        expectKeys(root, prefabFile, "", {"object"});
        const nlohmann::json* obj = member(root, "object");
        if (!obj) fail(prefabFile, "", "a prefab needs an \"object\"");
        m_stack.push_back(name);
        // The instance root is the first object the expansion adds; paths in the prefab start there.
        const int index = static_cast<int>(d.objects.size());
        // If the prefab's object is itself an instance of another prefab, the inner expansion adds
        // its root at this same index. Inner patches are applied first, so the outer instance has
        // the last word.
        object(d, *obj, prefabFile, "/object", parent, index);
        m_stack.pop_back();
        if (!use) return index;

        // This reference must not be used after children() below, which can grow the vector and
        // move the objects.
        ObjectDesc& inst = d.objects[static_cast<std::size_t>(index)];
        properties(inst, *use, file, where);
        // What the instance writes belongs to the surrounding file, so its fields get outerBase
        // and not the index of the new root.
        if (auto* v = member(*use, "components")) components(inst, *v, file, where + "/components", outerBase);
        // Runs before the overrides, so their paths can reach these added children too.
        children(d, *use, file, where, index, outerBase);
        if (auto* v = member(*use, "overrides")) overrides(d, index, *v, file, where + "/overrides", outerBase);
        return index;
    }

    // Walks down one name at a time and takes the first child that matches; -1 means no match. For
    // "arm/hand" the first pass looks up "arm" and sets start to 4, the second looks up "hand" and
    // sets start to 9, past the length of 8, which ends the loop.
    int descendant(const SceneDesc& d, int root, const std::string& path) {
        if (path == ".") return root;
        int at = root;
        std::size_t start = 0;
        while (at >= 0 && start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string seg = path.substr(start, end - start);
            int next = -1;
            for (int c : d.objects[static_cast<std::size_t>(at)].children)
                if (d.objects[static_cast<std::size_t>(c)].name == seg) {
                    next = c;
                    break;
                }
            at = next;
            start = end + 1;
        }
        return at;
    }

    void overrides(SceneDesc& d, int root, const nlohmann::json& j, const std::string& file, const std::string& where,
                   int outerBase) {
        if (!j.is_object()) fail(file, where, "expected an object keyed by paths inside the prefab");
        for (const auto& [path, o] : j.items()) {
            const std::string at = where + "/" + path;
            const int target = descendant(d, root, path);
            if (target < 0) fail(file, at, "the prefab has no object at \"" + path + "\"");
            expectKeys(o, file, at, {"name", "tag", "active", "position", "rotation", "scale", "components"});
            // Overrides add no objects, so this reference holds for the whole pass.
            ObjectDesc& t = d.objects[static_cast<std::size_t>(target)];
            properties(t, o, file, at);
            const nlohmann::json* comps = member(o, "components");
            if (!comps) continue;
            if (!comps->is_object()) fail(file, at + "/components", "expected an object keyed by component type");
            for (const auto& [key, c] : comps->items()) {
                const std::string cat = at + "/components/" + key;
                // "Light#2" means the second Light of the object; plain "Light" means the first.
                const auto hash = key.find('#');
                const std::string type = key.substr(0, hash);
                int nth = 1;
                if (hash != std::string::npos) {
                    try {
                        nth = std::stoi(key.substr(hash + 1));
                    } catch (...) {
                        // A suffix that is no number, or too large for int, becomes 0 and so gets
                        // the same error as "Light#0".
                        nth = 0;
                    }
                    if (nth < 1) fail(file, cat, "expected \"Type#n\" with n counted from 1");
                }
                ComponentDesc* found = nullptr;
                int seen = 0;
                // Only components of the wanted type are counted. With Light, Audio, Light and the
                // key "Light#2", seen reaches 2 at the third component.
                for (auto& comp : t.components)
                    if (comp.type == type && ++seen == nth) {
                        found = &comp;
                        break;
                    }
                if (!found) fail(file, cat, "\"" + path + "\" has no " + key + " component to override");
                expectKeys(c, file, cat, {"enabled", "fields"});
                if (auto* v = member(c, "enabled")) found->enabled = boolean(*v, file, cat + "/enabled");
                if (auto* v = member(c, "fields")) fields(found->fields, *v, file, cat + "/fields", outerBase);
            }
        }
    }

    const Content& m_content;
    // Parsed files by "folder/name", so a prefab used repeatedly is read once per Parser. load()
    // hands out references into it, so entries must not be erased during a parse.
    std::map<std::string, nlohmann::json> m_files;
    std::vector<std::string> m_stack;
};

// desc is set only when fn returns normally; otherwise it stays empty and error says why.
template <class Fn>
ParseResult run(Fn&& fn) {
    ParseResult r;
    try {
        r.desc = fn();
    } catch (const ParseError& e) {
        r.error = e.message;
    } catch (const std::exception& e) {
        r.error = std::string("unexpected error while reading the scene: ") + e.what();
    }
    return r;
}

} // namespace

// A new Parser for each call means that no parse state is shared between calls or threads.
ParseResult parseSceneFile(const Content& content, const std::string& name) {
    return run([&] { return Parser(content).scene(name); });
}

ParseResult parsePrefabFile(const Content& content, const std::string& name) {
    return run([&] { return Parser(content).prefab(name); });
}

} // namespace host
