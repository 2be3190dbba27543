/*
 * Holds the loaders and helpers that need no template. loadFields walks a JSON object and hands
 * each value to the loader its FieldTable names for that key; nested records come back into it
 * through their codec, with the error path growing by one step per level. The object and component
 * lookups at the end serve the fixups that run once the scene's objects exist.
 */
#include "host/core/FieldCodec.h"

#include "host/core/Component.h"
#include "host/core/SceneObject.h"

namespace host {

std::string describeJsonType(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    default: return "an unsupported value";
    }
}

bool FieldCodec<Color>::load(Color& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Seven characters are '#' plus three hex pairs, nine add an alpha pair. Any other string
        // gets the error below, and `out` is left untouched.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float v[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each pass reads the pair at i+1 and i+2 into channel i/2. "#FF8000" gives 255/255 =
            // 1, 128/255 = about 0.502 and 0, and alpha keeps its initial 1.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
                ok &= hi >= 0 && lo >= 0;
                v[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {v[0], v[1], v[2], v[3]};
                return true;
            }
        }
        return ctx.fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return ctx.fail(where + "/" + std::to_string(i), "expected a number 0..1");
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return ctx.fail(where, "expected a colour ([r, g, b], [r, g, b, a] or \"#RRGGBB\"), got " + describeJsonType(j));
}

bool loadFields(const FieldTable& table, void* self, const nlohmann::json& j, LoadContext& ctx,
                const std::string& where) {
    if (!j.is_object()) return ctx.fail(where, "expected an object of fields, got " + describeJsonType(j));
    bool ok = true;
    // Driven by the keys present, so a field the JSON omits keeps the value it already had. A bad
    // key or value does not stop the loop, and one load reports all the bad fields of the object.
    for (const auto& [key, value] : j.items()) {
        const FieldInfo* f = table.findField(key);
        if (!f) {
            ok = ctx.fail(where + "/" + key, "unknown field \"" + key + "\"");
            continue;
        }
        ok &= f->load(self, value, ctx, where + "/" + key);
    }
    return ok;
}

bool resolveObjectPath(const ObjectResolver& resolver, LoadContext& ctx, const std::string& where,
                       const std::string& path, SceneObject*& out) {
    // The path is relative to the context's current base, so a fixup must call restore() with its
    // saved origin before coming here.
    out = resolver.resolve(ctx.refBase(), path);
    if (!out) return ctx.fail(where, "no object at path \"" + path + "\"");
    return true;
}

// Takes a plain function pointer, which a lambda without captures converts to. Components are
// tried in the object's order; null means none matched.
Component* firstComponentMatching(SceneObject& object, bool (*matches)(Component*)) {
    for (const auto& c : object.components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

} // namespace host
