#pragma once
// Per-class tables of the fields scene data may set and the operations that delayed calls and
// UI events may call by name. Each class binds its names once, from the identifiers themselves:
//
//     static void bind(host::ClassBinder<TimeManager>& b) {
//         FIELD(b, tickSoundStartAt);
//         METHOD(b, timeDownSound);
//     }
//
// Records (nested field groups, data assets) bind the same way with a RecordBinder.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace host {

class Component;
class LoadContext;
template <class F, class Enable = void>
struct FieldCodec;

/// Lets string-keyed maps be searched with a string_view without building a string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

/// Loads one JSON value into the field of `self` (a pointer to the bound class or record).
/// On failure it reports through the context and returns false.
using FieldLoader = std::function<bool(void* self, const nlohmann::json& value, LoadContext& ctx,
                                       const std::string& where)>;

struct FieldInfo {
    std::string name;
    FieldLoader load;
};

/// What a bound operation accepts: nothing, one int, or one string (as UI events allow).
enum class ArgKind { None, Int, String };
using MethodArg = std::variant<std::monostate, int, std::string>;

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct FieldTable {
    std::vector<FieldInfo> fields;
    const FieldInfo* findField(std::string_view name) const;
};

struct ClassInfo : FieldTable {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create; ///< empty for abstract bases
    std::function<void*(Component*)> self;               ///< Component* -> bound class pointer
    std::unordered_map<std::string, MethodInfo, StringHash, std::equal_to<>> methods;
    /// Which per-frame hooks the class overrides; others are never dispatched to it.
    bool hasFixedUpdate = false, hasUpdate = false, hasLateUpdate = false;

    const MethodInfo* findMethod(std::string_view method) const;
};

template <class T>
class RecordBinder {
public:
    using Type = T;
    explicit RecordBinder(FieldTable& table) : m_table(table) {}
    template <class F>
    void field(const char* name, F T::*member);

protected:
    FieldTable& m_table;
};

template <class T>
class ClassBinder : public RecordBinder<T> {
public:
    explicit ClassBinder(ClassInfo& info) : RecordBinder<T>(info), m_info(info) {}

    /// Inherit the fields and operations bound by a base component class.
    template <class Base>
    void base();

    template <class Fn>
    void method(const char* name, Fn T::*fn);

private:
    ClassInfo& m_info;
};

#define FIELD(binder, member) (binder).field(#member, &std::remove_reference_t<decltype(binder)>::Type::member)
#define METHOD(binder, member) (binder).method(#member, &std::remove_reference_t<decltype(binder)>::Type::member)

template <class T>
concept HasBind = requires(ClassBinder<T>& b) { T::bind(b); };
template <class T>
concept HasRecordBind = requires(RecordBinder<T>& b) { T::bind(b); };

/// The table of component class T, built on first use.
template <class T>
const ClassInfo& classInfo();

/// The field table of record type T, built on first use.
template <class T>
const FieldTable& recordInfo() {
    static const FieldTable table = [] {
        FieldTable t;
        RecordBinder<T> b(t);
        T::bind(b);
        return t;
    }();
    return table;
}

/// Component classes that scene data may name. Registration is explicit (each subsystem has one
/// registration function called from the app and the tests); registering twice is harmless.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    template <class T>
    void add(const char* name);

    const ClassInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    void addInfo(const char* name, ClassInfo& info);
    std::unordered_map<std::string, ClassInfo*, StringHash, std::equal_to<>> m_byName;
};

#define REGISTER_CLASS(registry, cls) (registry).add<cls>(#cls)

} // namespace host

#include "host/core/Reflection.inl"
