/*
 * Turns a named JSON file into a record through the caller's build function, reporting each
 * failure to the context that asked.
 */
#include "host/core/Asset.h"

#include <nlohmann/json.hpp>

namespace host {

std::shared_ptr<void> AssetCache::parse(
    const std::string& name, LoadContext& ctx, const std::string& where,
    const std::function<std::shared_ptr<void>(const void* json, LoadContext&)>& build) {
    std::string error;
    auto path = m_content.find("data", name, ".json", &error);
    if (!path) {
        ctx.fail(where, "data asset: " + error);
        return nullptr;
    }
    auto text = Content::readFile(*path, &error);
    if (!text) {
        ctx.fail(where, "data asset: " + error);
        return nullptr;
    }
    // The build gets a context of its own, so its errors can be told apart from earlier ones in
    // ctx; a single one discards the record.
    LoadContext assetCtx(this, m_content.relative(*path));
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        ctx.fail(where, "data asset " + assetCtx.file() + " is not valid JSON");
        return nullptr;
    }
    auto made = build(&j, assetCtx);
    for (const std::string& e : assetCtx.errors()) ctx.fail(where, "in data asset: " + e);
    return assetCtx.ok() ? made : nullptr;
}

} // namespace host
