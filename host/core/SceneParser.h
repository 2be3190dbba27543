#pragma once
// Reads scene and prefab files into descriptions. Touches no engine state, so background
// loads run it on their own thread.
#include "host/core/Content.h"
#include "host/core/SceneDesc.h"

#include <optional>
#include <string>

namespace host {

struct ParseResult {
    std::optional<SceneDesc> desc;
    std::string error; ///< when desc is empty: file, JSON path and what was expected
};

/// content/scenes/<name>.json
ParseResult parseSceneFile(const Content& content, const std::string& name);
/// content/prefabs/<name>.json as a one-root description
ParseResult parsePrefabFile(const Content& content, const std::string& name);

/// Parses JSON text; on failure `error` holds the position and reason.
bool parseJsonText(const std::string& text, nlohmann::json& out, std::string& error);

} // namespace host
