/*
 * Gives each test object its own folder under the system's temporary directory and fills it with
 * text files.
 */
#include "tests/support/TestContent.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

TestContent::TestContent() {
    static std::atomic<int> counter{0};
    // The process id separates parallel test processes and the counter separates objects within
    // one. Leftovers under a reused id are cleared below.
    m_root = std::filesystem::temp_directory_path() /
             ("truckgame-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
}

TestContent::~TestContent() {
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    std::filesystem::remove_all(m_root, ec);
}

void TestContent::write(const std::string& relativePath, const std::string& text) const {
    const auto p = m_root / relativePath;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

void TestContent::buildList(const std::vector<std::string>& scenes) const {
    std::string j = "{\"scenes\": [";
    // Names a and b give ["a", "b"], and an empty list gives []; names go in unescaped.
    for (std::size_t i = 0; i < scenes.size(); ++i) j += (i ? ", \"" : "\"") + scenes[i] + "\"";
    write("build.json", j + "]}");
}

} // namespace testing_support
