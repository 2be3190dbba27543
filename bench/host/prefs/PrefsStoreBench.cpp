// Reads against a bare hash map, and durable writes against a bare SQLite upsert of the same row
// with the same journal settings, so the figures show what the store itself adds.
#include "host/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace {

namespace fs = std::filesystem;

/// About as many keys as the game saves, with names of the game's lengths.
std::vector<std::string> gameSizedKeys() {
    std::vector<std::string> keys = {"PLAYER_CASH",        "levelNumber",       "LevelNumber",
                                     "SlectedWeaponIndex", "MediamLevelUnlock", "TotalGernades"};
    // Six names are already in the list, so this adds accerlaration0 to accerlaration93 and stops
    // at 100.
    for (int i = 0; keys.size() < 100; ++i)
        keys.push_back("accerlaration" + std::to_string(i));
    return keys;
}

// Owns one directory named after the process id. Every instance in a process gets the same path,
// so only one may be alive at a time. Copying is disabled because a copy's destructor would delete
// the directory under the other.
class ScratchDir {
  public:
    ScratchDir() : m_path(fs::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left behind, so the database
        // starts out empty.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchDir() { fs::remove_all(m_path); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string file(const char* name) const { return (m_path / name).string(); }

  private:
    fs::path m_path;
};

void BM_StoreRead(benchmark::State& state) {
    ScratchDir dir;
    // Declared after dir, so the store is destroyed before its directory is removed; the other
    // benchmarks on files depend on the same order.
    auto store = host::PrefsStore::openFile(dir.file("prefs.db"));
    for (const std::string& key : gameSizedKeys())
        store->setInt(key, 1);
    const host::PrefsStore& reader = *store;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.getInt("SlectedWeaponIndex"));
}
BENCHMARK(BM_StoreRead);

void BM_BareMapRead(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (const std::string& key : gameSizedKeys())
        map.emplace(key, 1);
    // Built once outside the loop, so the figure holds the lookup and not the making of a string.
    const std::string key = "SlectedWeaponIndex";
    for (auto _ : state)
        benchmark::DoNotOptimize(map.find(key)->second);
}
BENCHMARK(BM_BareMapRead);

void BM_StoreDurableWrite(benchmark::State& state) {
    ScratchDir dir;
    auto store = host::PrefsStore::openFile(dir.file("prefs.db"));
    for (const std::string& key : gameSizedKeys())
        store->setInt(key, 1);
    std::int32_t cash = 0;
    // The value rises each time, so no write repeats what the row already holds.
    for (auto _ : state)
        store->setInt("PLAYER_CASH", ++cash);
}
// Wall time is used because time spent waiting for the disk would not show up as CPU time.
BENCHMARK(BM_StoreDurableWrite)->UseRealTime();

void BM_BareSqliteUpsert(benchmark::State& state) {
    ScratchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open(dir.file("bare.db").c_str(), &db);
    // No BEGIN is issued anywhere, so each upsert below commits as a transaction of its own.
    sqlite3_exec(
        db,
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    for (const std::string& key : gameSizedKeys()) {
        // SQLITE_STATIC means SQLite keeps the pointer without copying, so key must stay alive
        // until the step has run.
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, 1);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    int cash = 0;
    for (auto _ : state) {
        sqlite3_bind_text(upsert, 1, "PLAYER_CASH", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, ++cash);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(upsert);
    }
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
