#pragma once
// The store kept in an SQLite file: a read copy in memory, and one committed upsert per write.
#include "host/prefs/MemoryPrefsStore.h"

#include <ctime>
#include <filesystem>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

class SqlitePrefsStore final : public MemoryPrefsStore {
  public:
    /// See `PrefsStore::openFile`.
    static std::unique_ptr<PrefsStore> open(const std::string& path, std::string* error);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  private:
    explicit SqlitePrefsStore(std::string path) : m_path(std::move(path)) {}

    /// Opens the file for use and loads its values; `fresh` creates the table. Returns why
    /// that failed, or empty.
    std::string attach(bool fresh);
    int save(std::string_view key, const PrefsValue& value);
    void persist(std::string_view key, const PrefsValue& value) override;

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr; ///< null only for a read-only file that holds no table
    bool m_readOnly = false;
    /// Keys whose last write failed; a key is logged when it joins, so a value written every
    /// frame to a full disk logs once, and again only after a write of it has succeeded.
    std::unordered_set<std::string, PrefsKeyHash, std::equal_to<>> m_unsavedKeys;
};

/// Where a damaged store at `path` is moved: `<path>.corrupt-<YYYYmmdd-HHMMSS>` (local time of
/// `when`), with `-1`, `-2`, ... appended while that name or its `-wal`/`-shm` is taken.
std::filesystem::path corruptAsidePath(const std::filesystem::path& path, std::time_t when);

} // namespace host
