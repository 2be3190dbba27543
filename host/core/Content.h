#pragma once
// The content folder: scenes, prefabs, data assets, pictures and sounds, found by name.
// A name is one or more segments of letters, digits, '_', '-' and '.', joined by '/'; no segment
// may be "." or "..", so no name can reach a file outside the folder, and the resolved path is
// checked to stay inside it (links included).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Content {
public:
    explicit Content(std::filesystem::path root = {});

    const std::filesystem::path& root() const { return m_root; }

    /// `<root>/<folder>/<name><extension>` if the name is well formed and the file exists;
    /// otherwise nullopt and `error` says which of the two failed.
    std::optional<std::filesystem::path> find(std::string_view folder, std::string_view name,
                                              std::string_view extension, std::string* error = nullptr) const;

    /// Path relative to the root, for messages ("scenes/level.json").
    std::string relative(const std::filesystem::path& p) const;

    static bool isValidName(std::string_view name);

    /// Reads a whole file; nullopt with `error` set when it cannot be read.
    static std::optional<std::string> readFile(const std::filesystem::path& p, std::string* error = nullptr);

private:
    std::filesystem::path m_root;
};

} // namespace host
