#pragma once
// Components the scene fuzzer registers: between them one field of every kind scene data can
// fill, and operations of every argument kind for events and delayed calls to name. When they
// start they use what was loaded (references, events, a delayed call by a loaded name), so a
// value that loads but leaves a component broken shows up as a fault, not only bad parsing.
#include "host/core/Asset.h"
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace fuzzing {

/// The target of references and events.
class FuzzTarget : public host::Component {
public:
    std::string label;
    int calls = 0;

    void ping() { ++calls; }
    void pingWith(int v) { calls += v & 1; }
    void rename(std::string name) { label = std::move(name); }

    static void bind(host::ClassBinder<FuzzTarget>& b) {
        FIELD(b, label);
        METHOD(b, ping);
        METHOD(b, pingWith);
        METHOD(b, rename);
    }
};

enum class FuzzMode { Off, Slow, Fast };

} // namespace fuzzing

template <> struct host::EnumNames<fuzzing::FuzzMode> {
    static constexpr std::array values{std::pair{"Off", fuzzing::FuzzMode::Off},
                                       std::pair{"Slow", fuzzing::FuzzMode::Slow},
                                       std::pair{"Fast", fuzzing::FuzzMode::Fast}};
};

namespace fuzzing {

struct FuzzEntry {
    std::string key;
    int amount = 0;
    glm::vec2 at{0};
    static void bind(host::RecordBinder<FuzzEntry>& b) {
        FIELD(b, key);
        FIELD(b, amount);
        FIELD(b, at);
    }
};

/// The data asset kind the fuzzed scenes may name (content/data/<name>.json).
struct FuzzTable {
    std::vector<float> times;
    std::vector<FuzzEntry> entries;
    static void bind(host::RecordBinder<FuzzTable>& b) {
        FIELD(b, times);
        FIELD(b, entries);
    }
};

class FuzzKinds : public host::Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    glm::vec2 size{0};
    glm::vec3 offset{0};
    glm::vec4 rect{0};
    host::Color tint;
    FuzzMode mode = FuzzMode::Off;
    host::Ref<host::SceneObject> target;
    host::Ref<FuzzTarget> receiver;
    std::vector<int> numbers;
    std::vector<std::string> names;
    std::vector<host::Ref<host::SceneObject>> items;
    std::vector<host::Ref<FuzzTarget>> receivers;
    FuzzEntry entry;
    std::vector<FuzzEntry> entries;
    host::AssetRef<FuzzTable> table;
    host::Event onClick;

    void start() override;
    void update() override;

    static void bind(host::ClassBinder<FuzzKinds>& b) {
        FIELD(b, count);
        FIELD(b, speed);
        FIELD(b, flag);
        FIELD(b, title);
        FIELD(b, size);
        FIELD(b, offset);
        FIELD(b, rect);
        FIELD(b, tint);
        FIELD(b, mode);
        FIELD(b, target);
        FIELD(b, receiver);
        FIELD(b, numbers);
        FIELD(b, names);
        FIELD(b, items);
        FIELD(b, receivers);
        FIELD(b, entry);
        FIELD(b, entries);
        FIELD(b, table);
        FIELD(b, onClick);
    }
};

/// Registers the classes above once per process.
void registerFuzzClasses();

} // namespace fuzzing
