#include "host/core/LoadContext.h"

namespace host {

bool LoadContext::fail(const std::string& where, std::string_view what) {
    m_errors.push_back(m_file + ": " + (where.empty() ? std::string("/") : where) + ": " + std::string(what));
    return false;
}

std::string LoadContext::summary() const {
    if (m_errors.empty()) return {};
    std::string s = m_errors.front();
    if (m_errors.size() > 1) s += " (and " + std::to_string(m_errors.size() - 1) + " more errors)";
    return s;
}

bool LoadContext::resolveAll(const ObjectResolver& resolver) {
    const Origin saved = origin();
    // Fixups never queue fixups of their own, so a plain pass is enough.
    for (auto& fixup : m_fixups) fixup(resolver, *this);
    m_fixups.clear();
    restore(saved);
    return ok();
}

} // namespace host
