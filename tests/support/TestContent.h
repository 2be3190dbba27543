#pragma once
// A throw-away content folder for tests: write scene, prefab and data files as JSON text, then
// point an engine at it. Removed with everything in it when the object goes.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class TestContent {
public:
    TestContent();
    ~TestContent();
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    /// Writes `text` to `<root>/<relativePath>`, creating folders.
    void write(const std::string& relativePath, const std::string& text) const;
    void buildList(const std::vector<std::string>& scenes) const;
    void scene(const std::string& name, const std::string& json) const { write("scenes/" + name + ".json", json); }
    void prefab(const std::string& name, const std::string& json) const { write("prefabs/" + name + ".json", json); }
    void data(const std::string& name, const std::string& json) const { write("data/" + name + ".json", json); }

private:
    std::filesystem::path m_root;
};

} // namespace testing_support
