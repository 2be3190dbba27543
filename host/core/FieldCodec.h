/*
 * Turns JSON values into typed C++ fields, with one FieldCodec specialisation per kind of type,
 * chosen at compile time. Vectors and records recurse into the codecs of their elements and
 * fields, extending the `where` path as they go. Plain values and data assets are filled in at
 * once, while object and component references are queued on the LoadContext and set by resolveAll.
 * Until then the loaded storage must not move or be resized, because the queued fixups write
 * through references to it.
 */
#pragma once
// How each kind of field reads its value from scene data. Every loader checks the JSON type and
// reports what it expected, at the JSON path of the value, rather than guessing.
#include "host/core/Asset.h"
#include "host/core/Color.h"
#include "host/core/Handle.h"
#include "host/core/LoadContext.h"
#include "host/core/Reflection.h"

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace host {

class SceneObject;
class Component;

/// Names of an enumeration's values for scene data. Specialise with a static `values` array of
/// {name, value} pairs next to the enum; scene data may then give either the name or the number.
template <class E>
struct EnumNames;

// False for an enum without an EnumNames specialisation, so the enum codec below does not apply to
// it. The specialisation has to be visible before the enum is first loaded.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

std::string describeJsonType(const nlohmann::json& j);

template <>
struct FieldCodec<int> {
    static bool load(int& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        // A float with no fractional part counts as an integer: 3.0 loads as 3, while 3.5 is
        // refused.
        if (j.is_number_integer() || (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())) {
            const double v = j.get<double>();
            // Checked before the cast, because converting an out-of-range double to int is
            // undefined. A double holds every 32-bit integer exactly, so nothing is lost on the
            // way; 3000000000 is reported, not wrapped.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return ctx.fail(where, "integer out of 32-bit range");
            out = static_cast<int>(v);
            return true;
        }
        return ctx.fail(where, "expected an integer, got " + describeJsonType(j));
    }
};

template <>
struct FieldCodec<float> {
    static bool load(float& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        // is_number() covers integers as well, so 2 loads as 2.0f.
        if (!j.is_number()) return ctx.fail(where, "expected a number, got " + describeJsonType(j));
        out = j.get<float>();
        return true;
    }
};

template <>
struct FieldCodec<bool> {
    static bool load(bool& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        if (!j.is_boolean()) return ctx.fail(where, "expected true or false, got " + describeJsonType(j));
        out = j.get<bool>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool load(std::string& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        if (!j.is_string()) return ctx.fail(where, "expected a string, got " + describeJsonType(j));
        out = j.get<std::string>();
        return true;
    }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static bool load(glm::vec<N, float, glm::defaultp>& out, const nlohmann::json& j, LoadContext& ctx,
                     const std::string& where) {
        // The length must match exactly; missing components are not filled in. If a later element
        // is bad, the earlier ones have already been written to `out`.
        if (!j.is_array() || j.size() != static_cast<std::size_t>(N))
            return ctx.fail(where, "expected an array of " + std::to_string(N) + " numbers, got " +
                                       describeJsonType(j));
        for (int i = 0; i < N; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number())
                return ctx.fail(where + "/" + std::to_string(i), "expected a number");
            out[i] = j[static_cast<std::size_t>(i)].get<float>();
        }
        return true;
    }
};

template <>
struct FieldCodec<Color> {
    static bool load(Color& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
};

template <NamedEnum E>
struct FieldCodec<E> {
    static bool load(E& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        for (const auto& [name, value] : EnumNames<E>::values) {
            // A number is accepted only if the table lists it, so a value outside the enum's named
            // ones cannot get in. Names are compared case-sensitively, and the first matching
            // entry wins.
            if ((j.is_string() && j.get<std::string>() == name) ||
                (j.is_number_integer() && j.get<long long>() == static_cast<long long>(value))) {
                out = value;
                return true;
            }
        }
        std::string expected = "one of";
        for (const auto& [name, value] : EnumNames<E>::values) expected += std::string(" ") + name;
        return ctx.fail(where, "expected " + expected + ", got " + j.dump());
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool load(std::vector<T>& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        if (!j.is_array()) return ctx.fail(where, "expected an array, got " + describeJsonType(j));
        // Clearing first makes resize() build new elements; otherwise old ones would keep their
        // values for fields the JSON leaves out.
        out.clear();
        // Sized once before filling: deferred references point into the elements.
        out.resize(j.size());
        bool ok = true;
        // Uses &= on purpose: the codec still runs after an earlier element failed, so each bad
        // element is reported under its own index.
        for (std::size_t i = 0; i < j.size(); ++i)
            ok &= FieldCodec<T>::load(out[i], j[i], ctx, where + "/" + std::to_string(i));
        return ok;
    }
};

/// Loads the JSON object `j` into the fields of a record or component; unknown keys are errors.
bool loadFields(const FieldTable& table, void* self, const nlohmann::json& j, LoadContext& ctx,
                const std::string& where);

// The codec for nested records: the field table comes from the type's own description, and
// loadFields works on the record through a void pointer, so `R` must be the type that table
// describes.
template <HasRecordBind R>
struct FieldCodec<R> {
    static bool load(R& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        return loadFields(recordInfo<R>(), &out, j, ctx, where);
    }
};

/// Resolves an object path (or null) for a reference field; reports and returns false on failure.
bool resolveObjectPath(const ObjectResolver& resolver, LoadContext& ctx, const std::string& where,
                       const std::string& path, SceneObject*& out);
Component* firstComponentMatching(SceneObject& object, bool (*matches)(Component*));

template <class T>
struct FieldCodec<Ref<T>> {
    static bool load(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        // Emptied first, so the reference reads as absent until its fixup runs and stays so if
        // that fails.
        out.reset();
        if (j.is_null()) return true;
        if (!j.is_string()) return ctx.fail(where, "expected an object path or null, got " + describeJsonType(j));
        const auto origin = ctx.origin();
        // `out` is captured by reference but the path, `where` and origin by value, since the JSON
        // and the context's current file and base may have changed by the time this runs.
        ctx.defer([&out, origin, where, path = j.get<std::string>()](const ObjectResolver& r, LoadContext& c) {
            c.restore(origin);
            SceneObject* object = nullptr;
            if (!resolveObjectPath(r, c, where, path, object)) return false;
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = object;
            } else {
                // dynamic_cast also accepts classes derived from T. With several matches the first
                // component is taken, without an ambiguity error.
                Component* found =
                    firstComponentMatching(*object, [](Component* comp) { return dynamic_cast<T*>(comp) != nullptr; });
                if (!found) return c.fail(where, "object '" + path + "' has no " + classInfo<T>().name + " component");
                out = dynamic_cast<T*>(found);
            }
            return true;
        });
        // True here means only that the value has the right shape; a path that leads nowhere is
        // reported by resolveAll.
        return true;
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static bool load(AssetRef<T>& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) return ctx.fail(where, "expected a data asset name, got " + describeJsonType(j));
        if (!ctx.assets()) return ctx.fail(where, "data assets cannot be named here");
        // Unlike object references, assets are loaded right away, since they do not depend on the
        // scene's objects existing.
        auto data = ctx.assets()->template load<T>(j.get<std::string>(), ctx, where);
        if (!data) return false;
        out = AssetRef<T>(j.get<std::string>(), std::move(data));
        return true;
    }
};

template <class T>
std::shared_ptr<const T> AssetCache::load(const std::string& name, LoadContext& ctx, const std::string& where) {
    // The type is part of the key, so one name read as two record types gives two entries. That is
    // also what makes the cast from shared_ptr<void> back to T valid.
    const auto key = std::make_pair(std::type_index(typeid(T)), name);
    if (auto it = m_loaded.find(key); it != m_loaded.end()) return std::static_pointer_cast<const T>(it->second);
    auto made = parse(name, ctx, where, [](const void* json, LoadContext& assetCtx) -> std::shared_ptr<void> {
        // Created as a T, so the shared_ptr<void> it turns into still runs T's destructor.
        auto record = std::make_shared<T>();
        if (!loadFields(recordInfo<T>(), record.get(), *static_cast<const nlohmann::json*>(json), assetCtx, ""))
            return nullptr;
        return record;
    });
    if (!made) return nullptr;
    // Reached only on success: a failed asset is not cached, and the next request for it parses it
    // again.
    m_loaded.emplace(key, made);
    return std::static_pointer_cast<const T>(made);
}

} // namespace host
