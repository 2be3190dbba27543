/*
 * Gives the core tests components whose behaviour can be read back. One writes a line to a shared
 * log for each hook or call it receives, and the other holds fields of many kinds for scene data
 * to fill. The bind functions tell the host which members scene data may name, so a member left
 * out of them cannot be set or called from a scene.
 */
#pragma once
// Small components the core tests load from scene data and drive through the frame loop.
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Event.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <string>
#include <vector>

namespace coretest {

/// Appends "<name>:<hook>" to one shared log for every lifecycle hook.
class Recorder : public host::Component {
public:
    // Static, so it outlives engines and tests; a fixture has to clear it before comparing.
    static std::vector<std::string> log;
    // Hooks that run inside addComponent log this default, because a caller can set the label only
    // afterwards.
    std::string label = "r";

    void awake() override { log.push_back(label + ":awake"); }
    void onEnable() override { log.push_back(label + ":enable"); }
    void start() override { log.push_back(label + ":start"); }
    void fixedUpdate() override { log.push_back(label + ":fixed"); }
    void update() override { log.push_back(label + ":update"); }
    void lateUpdate() override { log.push_back(label + ":late"); }
    void onDisable() override { log.push_back(label + ":disable"); }
    void onDestroy() override { log.push_back(label + ":destroy"); }
    void ping() { log.push_back(label + ":ping"); }
    // With the label "other" and the argument 5 this logs "other:ping5".
    void pingWith(int v) { log.push_back(label + ":ping" + std::to_string(v)); }

    static void bind(host::ClassBinder<Recorder>& b) {
        FIELD(b, label);
        METHOD(b, ping);
        METHOD(b, pingWith);
    }
};

enum class Mode { Off, Slow, Fast };

} // namespace coretest

// Must come before code that uses the names of Mode, and outside coretest, since it specializes a
// host template. The order here is also the order in the error text: "expected one of Off Slow
// Fast".
template <>
struct host::EnumNames<coretest::Mode> {
    static constexpr std::array values{std::pair{"Off", coretest::Mode::Off}, std::pair{"Slow", coretest::Mode::Slow},
                                       std::pair{"Fast", coretest::Mode::Fast}};
};

namespace coretest {

struct Entry {
    std::string key;
    int amount = 0;
    static void bind(host::RecordBinder<Entry>& b) {
        FIELD(b, key);
        FIELD(b, amount);
    }
};

// Read from a data file of its own and reached through an AssetRef, whereas Entry is written
// inline in the component's fields.
struct Table {
    std::vector<float> times;
    std::vector<std::string> names;
    static void bind(host::RecordBinder<Table>& b) {
        FIELD(b, times);
        FIELD(b, names);
    }
};

/// One field of every kind scene data can fill.
class AllFields : public host::Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    glm::vec3 offset{0};
    host::Color tint;
    Mode mode = Mode::Off;
    host::Ref<host::SceneObject> target;
    // Scene data gives an object's path here, and loading picks the Recorder on that object.
    host::Ref<Recorder> recorder;
    std::vector<int> numbers;
    std::vector<host::Ref<host::SceneObject>> items;
    std::vector<Entry> entries;
    host::AssetRef<Table> table;
    host::Event onClick;

    static void bind(host::ClassBinder<AllFields>& b) {
        FIELD(b, count);
        FIELD(b, speed);
        FIELD(b, flag);
        FIELD(b, title);
        FIELD(b, offset);
        FIELD(b, tint);
        FIELD(b, mode);
        FIELD(b, target);
        FIELD(b, recorder);
        FIELD(b, numbers);
        FIELD(b, items);
        FIELD(b, entries);
        FIELD(b, table);
        FIELD(b, onClick);
    }
};

// Call before loading a scene that names these classes; adding them from code with addComponent
// does not need it.
void registerCoreTestClasses();

} // namespace coretest

