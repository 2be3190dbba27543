// File layout: one table `prefs(key TEXT PRIMARY KEY, type TEXT, value)`, one row per key, with
// `type` one of 'int', 'float', 'string' and `PRAGMA user_version` = 1 naming this layout.
// `value` has no declared type, so SQLite keeps each value in the storage class it was bound
// with: INTEGER for ints, REAL for floats (a float widens to a double and narrows back exactly,
// -0.0 and infinities included), TEXT for strings. SQLite turns a bound NaN into NULL, so a NaN
// is stored instead as a 4-byte little-endian BLOB of its bits.
//
// Durability: WAL with synchronous=NORMAL. Each write is its own autocommit transaction, in
// the WAL before the call returns; the WAL is synced to the device only at checkpoints. A
// killed process therefore loses at most the write in flight (committed frames are already in
// the kernel's page cache); only power loss or a kernel crash can drop the last commits, and
// even then the file stays consistent. FULL would add an fdatasync (~150 us) to every write,
// too dear for writes made from the frame loop.
//
// Opening looks at an existing file first through a read-only connection, which can neither
// change it nor checkpoint a WAL into it, so a damaged store is moved aside as it was found.
//
// Several processes may hold the file: SQLite's locks serialise their writers, and the busy
// timeout makes a writer wait for another's commit instead of failing.
#include "host/prefs/SqlitePrefsStore.h"

#include "host/core/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr std::array<const char*, 3> kTypeNames = {"int", "float", "string"}; // by PrefsValue index

// `type` is validated on load rather than by a CHECK constraint, which made SQLite allocate and
// free ~87 KB on every upsert (a threefold slower write when that memory went back to the OS).
constexpr const char* kCreateSchema = "BEGIN IMMEDIATE;"
                                      "CREATE TABLE IF NOT EXISTS prefs("
                                      "  key TEXT PRIMARY KEY NOT NULL,"
                                      "  type TEXT NOT NULL,"
                                      "  value"
                                      ") WITHOUT ROWID;"
                                      "PRAGMA user_version = 1;"
                                      "COMMIT;";

constexpr const char* kUpsert = "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

/// Runs `sql` and hands each result row to `onRow`; SQLITE_OK when every row was read.
template <class OnRow> int forEachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        onRow(raw);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string_view columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

/// SQLite binds a null pointer as SQL NULL; an empty view may carry one.
const char* nonNull(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

/// Reads a saved value into `out`; false when the row does not hold a valid value of its type.
bool decodeValue(std::string_view type, sqlite3_stmt* row, int column, PrefsValue& out) {
    const int storage = sqlite3_column_type(row, column);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, column);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out.emplace<std::int32_t>(static_cast<std::int32_t>(value));
        return true;
    }
    if (type == "float" && storage == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(row, column);
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return false;
        out.emplace<float>(static_cast<float>(value));
        return true;
    }
    if (type == "float" && storage == SQLITE_BLOB && sqlite3_column_bytes(row, column) == 4) {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(row, column));
        const std::uint32_t bits = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                   std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
        out.emplace<float>(std::bit_cast<float>(bits));
        return true;
    }
    if (type == "string" && storage == SQLITE_TEXT) {
        out.emplace<std::string>(columnText(row, column));
        return true;
    }
    return false;
}

int bindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return sqlite3_bind_int(statement, index, *number);
    if (const auto* real = std::get_if<float>(&value)) {
        if (!std::isnan(*real)) return sqlite3_bind_double(statement, index, static_cast<double>(*real));
        const auto bits = std::bit_cast<std::uint32_t>(*real);
        const unsigned char bytes[4] = {
            static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
            static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
        return sqlite3_bind_blob(statement, index, bytes, sizeof bytes, SQLITE_TRANSIENT);
    }
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// A name that is not taken: anything but "not found" (a permission error too) counts as taken,
/// since renaming onto an existing file would destroy it.
bool isTaken(const fs::path& name) {
    std::error_code ec;
    return fs::symlink_status(name, ec).type() != fs::file_type::not_found;
}

fs::path withSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

/// Moves the store file and its WAL companions aside; returns why that failed, or empty.
std::string moveAside(const fs::path& file, const fs::path& aside) {
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return "cannot rename it: " + ec.message();
    // The companions must follow: a stale WAL left beside a fresh file would be replayed into it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = withSuffix(file, suffix);
        if (!isTaken(companion)) continue;
        fs::rename(companion, withSuffix(aside, suffix), ec);
        if (ec) return "cannot rename '" + companion.string() + "': " + ec.message();
    }
    return {};
}

/// SQLite's integrity report can run to thousands of lines; the log gets its start on one line.
std::string firstLines(std::string_view report) {
    constexpr std::size_t kLimit = 160;
    std::string line(report.substr(0, kLimit));
    for (char& c : line) {
        if (c == '\n') c = ' ';
    }
    if (report.size() > kLimit) line += "...";
    return line;
}

std::string whyNotWritable(const std::string& path) {
    if (::access(path.c_str(), W_OK) == 0) return "the file system refuses writes";
    return std::strerror(errno);
}

/// A failure on an existing file is damage unless it came from the surroundings (permissions,
/// I/O, locks, space): a header field out of range gives SQLITE_ERROR, a crafted record length
/// SQLITE_NOMEM, and both mean the bytes are not a store this build can use.
bool isDamage(int rc) {
    switch (rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_AUTH:
    case SQLITE_FULL:
    case SQLITE_NOLFS:
    case SQLITE_READONLY: return false;
    default: return true;
    }
}

/// The file format's write and read versions (header bytes 18 and 19) are 1 or 2; above that
/// SQLite opens the file read-only, which for a store we must write means it cannot be used.
std::string unsupportedFormat(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return {};
    const auto write = static_cast<unsigned char>(header[18]), read = static_cast<unsigned char>(header[19]);
    if (std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16)) return {};
    if (write <= 2 && read <= 2) return {};
    return "file format versions " + std::to_string(write) + "/" + std::to_string(read) + " in its header";
}

/// SQLite's message, with the system's reason when the failure came from the file system.
std::string sqliteMessage(sqlite3* db, int rc) {
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    const bool fromSystem = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL;
    if (const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
        fromSystem && systemError != 0) {
        message += " (";
        message += std::strerror(systemError);
        message += ")";
    }
    return message;
}

/// `db` may be null when opening failed.
std::string describe(sqlite3* db, int rc, std::string_view doing) {
    return std::string(doing) + ": " + sqliteMessage(db, rc);
}

enum class Verdict {
    Sound,    ///< a store of this layout
    Fresh,    ///< no file, or one without any schema yet
    Damaged,  ///< not a readable store: to be moved aside
    Unusable, ///< cannot be looked at (permissions, I/O): nothing can be done here
};

struct Inspection {
    Verdict verdict;
    std::string reason;
};

Inspection failed(sqlite3* db, int rc, std::string_view doing) {
    return {isDamage(rc) ? Verdict::Damaged : Verdict::Unusable, describe(db, rc, doing)};
}

Inspection checkLayout(sqlite3* db) {
    int version = 0;
    int objects = 0;
    int rc = forEachRow(db, "PRAGMA user_version",
                        [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
    if (rc == SQLITE_OK) {
        rc = forEachRow(db, "SELECT count(*) FROM sqlite_master",
                        [&](sqlite3_stmt* row) { objects = sqlite3_column_int(row, 0); });
    }
    if (rc != SQLITE_OK) return failed(db, rc, "cannot read its schema");
    if (objects == 0 && version == 0) return {Verdict::Fresh, {}};
    if (version != kSchemaVersion) {
        return {Verdict::Damaged, "schema version " + std::to_string(version) + " where " +
                                      std::to_string(kSchemaVersion) + " was expected"};
    }

    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    rc = forEachRow(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        columns.emplace_back(columnText(row, 1));
        if (columns.back() == "key" && sqlite3_column_int(row, 5) == 1) keyIsPrimary = true;
    });
    if (rc != SQLITE_OK) return failed(db, rc, "cannot read its schema");
    if (columns != std::vector<std::string>{"key", "type", "value"} || !keyIsPrimary) {
        return {Verdict::Damaged, "it holds no prefs table of the expected layout"};
    }
    return {Verdict::Sound, {}};
}

Inspection inspect(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec == std::errc::no_such_file_or_directory || (!ec && size == 0)) return {Verdict::Fresh, {}};

    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const Connection db(raw);
    if (opened != SQLITE_OK) return failed(raw, opened, "cannot open the file");
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (std::string why = unsupportedFormat(path); !why.empty()) return {Verdict::Damaged, why};

    // The first statement reads the header: a file that is no database fails here.
    std::string report;
    const int rc = forEachRow(raw, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        if (report.empty()) report = columnText(row, 0);
    });
    if (rc != SQLITE_OK) return failed(raw, rc, "integrity check");
    if (report != "ok") return {Verdict::Damaged, "integrity check failed: " + firstLines(report)};
    return checkLayout(raw);
}

} // namespace

fs::path corruptAsidePath(const fs::path& path, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path.string() + ".corrupt-" + stamp;
    std::string candidate = base;
    for (int n = 1; isTaken(candidate) || isTaken(candidate + "-wal") || isTaken(candidate + "-shm"); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

std::unique_ptr<PrefsStore> SqlitePrefsStore::open(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::unique_ptr<PrefsStore> {
        if (error != nullptr) *error = "cannot open the prefs store '" + path + "': " + reason;
        return nullptr;
    };

    const fs::path file(path);
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            return fail("cannot create the directory '" + file.parent_path().string() + "': " + ec.message());
    }

    Inspection inspection = inspect(path);
    if (inspection.verdict == Verdict::Damaged) {
        const fs::path aside = corruptAsidePath(file, std::time(nullptr));
        if (std::string why = moveAside(file, aside); !why.empty()) {
            return fail("it is not a readable store (" + inspection.reason +
                        ") and could not be moved aside: " + why);
        }
        logError("prefs store '" + path + "' is not a readable store (" + inspection.reason +
                 "); moved it to '" + aside.string() + "' and started a fresh store");
        inspection = {Verdict::Fresh, {}};
    }
    if (inspection.verdict == Verdict::Unusable) return fail(inspection.reason);

    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path));
    if (std::string why = store->attach(inspection.verdict == Verdict::Fresh); !why.empty()) return fail(why);
    if (store->m_readOnly) {
        logError("prefs store '" + path + "' is read-only (" + whyNotWritable(path) +
                 "): saved values are read, but changes will not be saved");
    }
    return store;
}

SqlitePrefsStore::~SqlitePrefsStore() {
    sqlite3_finalize(m_upsert);
    sqlite3_close_v2(m_db);
}

std::string SqlitePrefsStore::attach(bool fresh) {
    // A file this process may not write is opened read-only by SQLite itself (it retries
    // O_RDONLY after a refused O_RDWR): exactly the fallback wanted, told by sqlite3_db_readonly.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr); rc != SQLITE_OK) {
        return describe(m_db, rc, "cannot open the file");
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    m_readOnly = sqlite3_db_readonly(m_db, "main") == 1;

    if (!m_readOnly) {
        for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
            if (const int rc = sqlite3_exec(m_db, pragma, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
                return describe(m_db, rc, pragma);
            }
        }
        if (fresh) {
            if (const int rc = sqlite3_exec(m_db, kCreateSchema, nullptr, nullptr, nullptr);
                rc != SQLITE_OK) {
                std::string why = describe(m_db, rc, "cannot create its table");
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
                return why;
            }
        }
    } else if (fresh) {
        return {}; // nothing saved to read, and nowhere to save: every write stays in memory
    }

    const int loaded = forEachRow(m_db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
        const std::string_view key = columnText(row, 0);
        const std::string_view type = columnText(row, 1);
        if (PrefsValue value; decodeValue(type, row, 2, value)) {
            restore(std::string(key), std::move(value));
        } else {
            // One odd row (hand-edited, or written by a newer build) costs that key, not the store.
            logError("prefs store '" + m_path + "': ignored key '" + std::string(key) +
                     "': its saved value is not a valid " + std::string(type));
        }
    });
    if (loaded != SQLITE_OK) return describe(m_db, loaded, "cannot read its values");

    sqlite3_stmt* upsert = nullptr;
    if (const int rc = sqlite3_prepare_v2(m_db, kUpsert, -1, &upsert, nullptr); rc != SQLITE_OK) {
        return describe(m_db, rc, "cannot prepare its writes");
    }
    m_upsert = upsert;
    return {};
}

int SqlitePrefsStore::save(std::string_view key, const PrefsValue& value) {
    int rc = sqlite3_bind_text64(m_upsert, 1, nonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(m_upsert, 2, kTypeNames[value.index()], -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = bindValue(m_upsert, 3, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(m_upsert);
    // The text bindings now dangle; only a step reads them, and every step follows a full rebind.
    sqlite3_reset(m_upsert);
    return rc;
}

void SqlitePrefsStore::persist(std::string_view key, const PrefsValue& value) {
    const int rc = m_upsert != nullptr ? save(key, value) : SQLITE_READONLY;
    if (rc == SQLITE_DONE) {
        if (!m_unsavedKeys.empty()) {
            if (auto it = m_unsavedKeys.find(key); it != m_unsavedKeys.end()) m_unsavedKeys.erase(it);
        }
        return;
    }
    if (!m_unsavedKeys.emplace(key).second) return;
    const std::string reason = m_upsert != nullptr ? sqliteMessage(m_db, rc) : "the file is read-only";
    logError("prefs store '" + m_path + "': could not save key '" + std::string(key) + "': " + reason +
             "; its new value lasts only until the game closes");
}

} // namespace host
