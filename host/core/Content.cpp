/*
 * Maps content names to files under one root and reads them. A lookup checks the name's characters
 * and segments first, then resolves the path on disk and compares it with the root, so text rules
 * and links are covered by separate steps.
 */
#include "host/core/Content.h"

#include <fstream>
#include <sstream>

namespace host {

Content::Content(std::filesystem::path root) {
    std::error_code ec;
    // Resolved once here because find compares resolved paths with it by text alone. An empty root
    // stays empty, and a root that cannot be resolved is kept as given.
    m_root = root.empty() ? root : std::filesystem::weakly_canonical(root, ec);
    if (ec) m_root = root;
}

bool Content::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    std::size_t start = 0;
    // The bound includes name.size() so that a trailing slash is caught: for "a/" the second pass
    // starts at 2, finds an empty segment and refuses the name. For "a" the start moves to 2, past
    // the size of 1, and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view seg = name.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '_' || c == '-' || c == '.' || c == ' ' || c == '(' || c == ')';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Content::find(std::string_view folder, std::string_view name,
                                                   std::string_view extension, std::string* error) const {
    auto failWith = [&](std::string why) -> std::optional<std::filesystem::path> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!isValidName(name)) return failWith("'" + std::string(name) + "' is not a valid content name");
    std::filesystem::path p = m_root / folder / (std::string(name) + std::string(extension));
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(p, ec);
    if (ec || !std::filesystem::is_regular_file(canonical, ec))
        return failWith("no file " + relative(p) + " in the content folder " + m_root.string());
    // A link inside the folder could still point out of it.
    const auto rel = canonical.lexically_relative(m_root);
    if (rel.empty() || *rel.begin() == "..") return failWith(relative(p) + " leads outside the content folder");
    return canonical;
}

std::string Content::relative(const std::filesystem::path& p) const {
    const auto rel = p.lexically_normal().lexically_relative(m_root);
    // With no relative form, the path is returned as it came, so a message still names something.
    return rel.empty() ? p.string() : rel.string();
}

std::optional<std::string> Content::readFile(const std::filesystem::path& p, std::string* error) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + p.string();
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail state on ss, not on the input, so it comes back as an empty
    // string and not as an error.
    if (in.bad()) {
        if (error) *error = "cannot read " + p.string();
        return std::nullopt;
    }
    return ss.str();
}

} // namespace host
