#pragma once
// A scene or prefab as read from its files, before any object exists: plain data, so it can be
// built on a loader thread. Prefab instances are already expanded and their overrides applied.
//
// Scene file (content/scenes/<name>.json):   {"objects": [ <object>, ... ]}
// Prefab file (content/prefabs/<name>.json): {"object": <object>}
// <object>: {"name", "tag", "active", "position": [x,y,z], "rotation": [euler degrees],
//            "scale", "components": [ {"type", "enabled", "fields": {...}} ], "children": [...]}
//        or {"prefab": "<name>", any of the keys above, "overrides": {"<path in prefab>":
//            {"name", "tag", "active", "position", "rotation", "scale",
//             "components": {"<Type>" or "<Type>#<n>": {"enabled", "fields": {...}}}}}}
// Object references in fields are paths of names joined by '/': from the scene roots in a
// scene file, from the instance root in a prefab file ("." is the instance root itself).
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace host {

struct FieldDesc {
    std::string name;
    nlohmann::json value;
    std::string file;  ///< content-relative file the value was written in
    std::string where; ///< JSON pointer of the value in that file
    int refBase = -1;  ///< object index that paths in the value start from; -1: the scene roots
};

struct ComponentDesc {
    std::string type;
    bool enabled = true;
    std::vector<FieldDesc> fields;
    std::string file, where;
};

struct ObjectDesc {
    std::string name = "Object";
    std::string tag = "Untagged";
    bool active = true;
    glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
    std::vector<ComponentDesc> components;
    std::vector<int> children;
    int parent = -1;
    std::string file, where;
};

struct SceneDesc {
    std::string name;
    std::vector<ObjectDesc> objects; ///< parents before their children
    std::vector<int> roots;
};

} // namespace host
