/*
 * Looks up bound fields, methods and component classes by name, giving null for an unknown one.
 */
#include "host/core/Reflection.h"

#include <algorithm>

namespace host {

const FieldInfo* FieldTable::findField(std::string_view name) const {
    // The first match wins if a name is bound twice.
    for (const FieldInfo& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view method) const {
    auto it = methods.find(method);
    return it == methods.end() ? nullptr : &it->second;
}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::addInfo(const char* name, ClassInfo& info) {
    info.name = name;
    // Stores the address, so the info must outlive the registry's use; adding a name again
    // replaces its entry.
    m_byName[name] = &info;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : m_byName) out.push_back(name);
    // The hash map has no stable order.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace host
