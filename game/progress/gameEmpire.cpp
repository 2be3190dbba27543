/*
 * Looks up one level's entry in the data asset's parallel arrays. Both public readers pass a
 * pointer-to-member and its printable name to one template, which logs a single error and returns
 * null when the asset is missing or the index is out of range.
 */
#include "game/progress/gameEmpire.h"

#include "host/core/Log.h"

namespace {

template <class T>
const T* entryOf(const host::AssetRef<gameEmpire>& data, const std::vector<T> gameEmpire::*list,
                 const char* listName, int levelIndex, std::string_view reader) {
    if (!data) {
        host::logError(std::string(reader) + ": no gameEmpire data asset is set, so level " +
                       std::to_string(levelIndex) + " has no " + listName + " entry");
        return nullptr;
    }
    const std::vector<T>& entries = data.get()->*list;
    // With 10 entries, index 9 is read while 10 and -1 are logged. Casting the size to int keeps
    // the comparison signed.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(entries.size())) {
        host::logError(std::string(reader) + ": data asset '" + data.name() + "' has no " + listName +
                       " entry for level index " + std::to_string(levelIndex) + " (it has " +
                       std::to_string(entries.size()) + ")");
        return nullptr;
    }
    // Points into the asset's own vector, so it is valid only while that vector is left unchanged.
    return &entries[static_cast<std::size_t>(levelIndex)];
}

} // namespace

std::optional<int> levelTimeOf(const host::AssetRef<gameEmpire>& data, int levelIndex,
                               std::string_view reader) {
    if (const int* t = entryOf(data, &gameEmpire::levelTimes, "levelTimes", levelIndex, reader)) return *t;
    return std::nullopt;
}

const std::string* levelObjectiveOf(const host::AssetRef<gameEmpire>& data, int levelIndex,
                                    std::string_view reader) {
    return entryOf(data, &gameEmpire::levelObjectives, "levelObjectives", levelIndex, reader);
}
