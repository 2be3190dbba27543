/*
 * Gives a running test its own scratch directory, plain byte access to files and direct SQLite
 * access to a database file. The SQLite helpers open their own connection and close it before
 * returning, so their results don't pass through the store under test.
 */
#include "tests/host/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace prefs_test {

ScratchDir::ScratchDir() {
    // There is a current test only while one is running, so a ScratchDir can't be built as a
    // global.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs apart. A second ScratchDir in the same test would get the
    // same path and empty the first.
    std::string name = std::string("prefs-") + std::to_string(::getpid()) + "-" + test->test_suite_name() +
                       "-" + test->name();
    // Parameterised tests have slashes in their names, which would otherwise make nested
    // directories.
    std::replace(name.begin(), name.end(), '/', '_');
    m_path = fs::temp_directory_path() / name;
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error code overload reports failure without throwing, which a destructor must not do.
    fs::remove_all(m_path, ec);
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string integrityOf(const std::string& file) {
    sqlite3* db = nullptr;
    std::string verdict;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                auto& text = *static_cast<std::string*>(out);
                // The check can return many rows; only the first is kept.
                if (text.empty() && values[0] != nullptr) text = values[0];
                return 0;
            },
            &verdict, nullptr);
    }
    if (verdict.empty()) verdict = sqlite3_errmsg(db);
    sqlite3_close(db);
    return verdict;
}

std::string execSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    char* message = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : "failed";
    }
    sqlite3_free(message);
    sqlite3_close(db);
    return error;
}

std::vector<std::string> namesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(std::move(name));
    }
    // Directory iteration has no set order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace prefs_test
