/*
 * Picks the concrete store behind the interface and derives the default file location from the
 * environment.
 */
#include "host/prefs/PrefsStore.h"

#include "host/prefs/MemoryPrefsStore.h"
#include "host/prefs/SqlitePrefsStore.h"

#include <cstdlib>

namespace host {

std::unique_ptr<PrefsStore> PrefsStore::openInMemory() {
    return std::make_unique<MemoryPrefsStore>();
}

std::unique_ptr<PrefsStore> PrefsStore::openFile(const std::string& path, std::string* error) {
    return SqlitePrefsStore::open(path, error);
}

std::string PrefsStore::defaultPath() {
    // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::string(data) + "/truckgame/prefs.db";
    }
    // An empty HOME counts as unset; otherwise the path would start at the root, as
    // /.local/share/truckgame/prefs.db.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/truckgame/prefs.db";
    }
    // Relative, so it depends on the process's working directory.
    return "./truckgame-prefs.db";
}

} // namespace host
