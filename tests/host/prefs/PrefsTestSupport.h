#pragma once
// Scratch files for the prefs store tests, and a look at the store file from outside the store.
#include <filesystem>
#include <string>
#include <vector>

namespace prefs_test {

namespace fs = std::filesystem;

/// An empty directory of its own for the running test, removed afterwards.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const fs::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

  private:
    fs::path m_path;
};

std::string readBytes(const fs::path& file);
void writeBytes(const fs::path& file, const std::string& bytes);

/// The first line of `PRAGMA integrity_check` run directly on the file ("ok" when sound).
std::string integrityOf(const std::string& file);

/// Runs one SQL script directly on the file; returns SQLite's error message, or empty.
std::string execSql(const std::string& file, const std::string& sql);

/// Names in `dir` that start with `prefix`, sorted.
std::vector<std::string> namesStartingWith(const fs::path& dir, const std::string& prefix);

} // namespace prefs_test
