#pragma once
// Per-level data of the driving levels, one data asset (content/data/<name>.json) shared by the
// level controller and the countdown. Both arrays are indexed by the 0-based level index.
#include "host/core/Asset.h"
#include "host/core/Reflection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct gameEmpire {
    std::vector<int> levelTimes;              ///< time limit of each level, whole seconds
    std::vector<std::string> levelObjectives; ///< objective text of each level (0 to 9 are shown)

    static void bind(host::RecordBinder<gameEmpire>& b) {
        FIELD(b, levelTimes);
        FIELD(b, levelObjectives);
    }
};

/// The time limit of level `levelIndex` in `data`. When the asset is missing or has no entry for
/// that level, logs one error naming the asset, the level and `reader` (who asked), and gives none.
std::optional<int> levelTimeOf(const host::AssetRef<gameEmpire>& data, int levelIndex,
                               std::string_view reader);
/// The objective text of level `levelIndex`, with the same error reporting as levelTimeOf.
const std::string* levelObjectiveOf(const host::AssetRef<gameEmpire>& data, int levelIndex,
                                    std::string_view reader);
