/*
 * Holds material properties and hands out the handles that share them. Scene fields, through
 * FieldCodec, and find() both end in MaterialRef::load(), which asks the asset cache, so equal
 * names lead to one instance. create() and clone() make instances outside the cache, whose changes
 * reach only the holders of that handle. Properties are found by a linear search over names, and
 * setting an unknown one adds it.
 */
#include "host/anim/Material.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"

#include <algorithm>

namespace host {

namespace {

// Named materials are data assets in their own folder, so a material and another data asset
// may share a name.
std::string assetName(std::string_view name) {
    // "truckPaint" becomes "materials/truckPaint".
    return "materials/" + std::string(name);
}

} // namespace

bool Material::hasFloat(std::string_view property) const {
    return std::any_of(floats.begin(), floats.end(),
                       [&](const MaterialFloat& f) { return f.name == property; });
}

float Material::getFloat(std::string_view property) const {
    for (const MaterialFloat& f : floats)
        if (f.name == property) return f.value;
    // The name is remembered so that a read in every frame logs once. The property itself is not
    // added, so hasFloat() still says false.
    if (std::find(m_warnedMissing.begin(), m_warnedMissing.end(), property) == m_warnedMissing.end()) {
        m_warnedMissing.emplace_back(property);
        logWarning("material '" + m_name + "' has no float property '" + std::string(property) +
                   "'; reading 0");
    }
    return 0;
}

void Material::setFloat(std::string_view property, float value) {
    for (MaterialFloat& f : floats)
        if (f.name == property) {
            f.value = value;
            return;
        }
    floats.push_back({std::string(property), value});
}

glm::vec2 Material::getTextureOffset(std::string_view property) const {
    // The main texture's offset has its own field, which scene data can set; the others live in
    // m_otherOffsets, which is not bound.
    if (property == mainTextureProperty) return mainTextureOffset;
    for (const TextureOffset& t : m_otherOffsets)
        if (t.property == property) return t.offset;
    // An offset that was never set reads as zero without a warning, unlike a missing float.
    return {0, 0};
}

void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
    if (property == mainTextureProperty) {
        mainTextureOffset = offset;
        return;
    }
    for (TextureOffset& t : m_otherOffsets)
        if (t.property == property) {
            t.offset = offset;
            return;
        }
    m_otherOffsets.push_back({std::string(property), offset});
}

MaterialRef MaterialRef::create(std::string name) {
    auto m = std::make_shared<Material>();
    m->m_name = std::move(name);
    return MaterialRef(std::move(m));
}

MaterialRef MaterialRef::clone() const {
    if (!m_material) return {};
    // Copies every member, including the warnings already given, so the copy doesn't repeat them.
    auto copy = std::make_shared<Material>(*m_material);
    // A copy of "truckPaint" is named "truckPaint (instance)"; an unnamed material stays unnamed.
    copy->m_name = m_material->m_name.empty() ? std::string() : m_material->m_name + " (instance)";
    return MaterialRef(std::move(copy));
}

MaterialRef MaterialRef::load(AssetCache& assets, const std::string& name, LoadContext& ctx,
                              const std::string& where) {
    std::shared_ptr<const Material> shared = assets.load<Material>(assetName(name), ctx, where);
    if (!shared) return {};
    // The cache hands out read-only records; a material is the one asset the game changes at
    // run time. The cache created the instance non-const, so writing through it is sound, and it
    // keeps it for the engine's life: one instance per name per engine.
    auto m = std::const_pointer_cast<Material>(shared);
    // The name is not a bound field, so the first load fills it in and later loads of the shared
    // instance leave it alone.
    if (m->m_name.empty()) m->m_name = name;
    return MaterialRef(std::move(m));
}

MaterialRef MaterialRef::find(Engine& engine, std::string_view name) {
    // A context of its own gathers the load's errors, which are then logged here as one summary.
    LoadContext ctx(&engine.assets(), "material lookup");
    MaterialRef found = load(engine.assets(), std::string(name), ctx, "");
    if (!ctx.ok()) logError("material '" + std::string(name) + "': " + ctx.summary());
    return found;
}

bool FieldCodec<MaterialRef>::load(MaterialRef& out, const nlohmann::json& j, LoadContext& ctx,
                                   const std::string& where) {
    // Cleared first, so a failure leaves an empty handle and not the previous material. Null also
    // gives an empty handle but counts as success.
    out = {};
    if (j.is_null()) return true;
    if (!j.is_string())
        return ctx.fail(where, "expected a material name or null, got " + describeJsonType(j));
    if (!ctx.assets()) return ctx.fail(where, "materials cannot be named here");
    out = MaterialRef::load(*ctx.assets(), j.get<std::string>(), ctx, where);
    // The handle is empty exactly when the load failed, so it serves as the result.
    return static_cast<bool>(out);
}

} // namespace host
