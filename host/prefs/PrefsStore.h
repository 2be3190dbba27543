#pragma once
// The persistent key/value store of saved progress: 32-bit ints, 32-bit floats and strings
// under case-sensitive keys. Reads are served from memory; every write is committed to disk
// before it returns, so nothing needs flushing and a crash loses at most the write in flight.
//
// A key holds one value of one type. Writing a value of another type replaces the old value
// and its type. Reading a key that is absent, or that holds a value of another type than the
// one asked for, yields the caller's default: there is no conversion between types.
//
// A write the disk refuses (disk full, read-only file) is logged once per key and kept in
// memory, so the running game stays consistent; it is simply not there after a restart.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace host {

class PrefsStore {
  public:
    /// A store that lives only in memory (tests, and the fallback when no file can be used).
    static std::unique_ptr<PrefsStore> openInMemory();

    /// Opens (creating if needed) the store file at `path`, and its missing parent directories.
    /// A file that is not a readable store is renamed aside (kept), an error naming both paths
    /// is logged, and a fresh store begins. A file that can only be read opens read-only: its
    /// values are served and changes are kept for this run only. Fails only when no store can
    /// be opened at `path` at all; `error` then names the path and says why.
    static std::unique_ptr<PrefsStore> openFile(const std::string& path, std::string* error = nullptr);

    /// `$XDG_DATA_HOME/truckgame/prefs.db`, else `$HOME/.local/share/truckgame/prefs.db`,
    /// else `./truckgame-prefs.db`.
    static std::string defaultPath();

    virtual ~PrefsStore() = default;

    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
};

} // namespace host
