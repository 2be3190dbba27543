/*
 * Serves typed reads and writes from one hash map. Getters go through find; setters overwrite the
 * key's slot, then pass the held value to persist, the hook a derived store overrides to save it.
 * Loading uses restore, which skips that hook.
 */
#include "host/prefs/MemoryPrefsStore.h"

namespace host {

// A value of another type counts as absent, since get_if gives null for it: after setInt("a", 1),
// getFloat("a", 2.0f) returns 2.0f.
template <class T> const T* MemoryPrefsStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : std::get_if<T>(&it->second);
}

// A new key starts as int 0, the variant's first alternative, until the setter overwrites it.
PrefsValue& MemoryPrefsStore::slot(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) it = m_values.try_emplace(std::string(key)).first;
    return it->second;
}

std::int32_t MemoryPrefsStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float MemoryPrefsStore::getFloat(std::string_view key, float defaultValue) const {
    const auto* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryPrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPrefsStore::setInt(std::string_view key, std::int32_t value) {
    PrefsValue& held = slot(key);
    held = value;
    persist(key, held);
}

void MemoryPrefsStore::setFloat(std::string_view key, float value) {
    PrefsValue& held = slot(key);
    held = value;
    persist(key, held);
}

void MemoryPrefsStore::setString(std::string_view key, std::string_view value) {
    PrefsValue& held = slot(key);
    // Assigning into a string already held can reuse its buffer.
    if (auto* text = std::get_if<std::string>(&held)) {
        text->assign(value);
    } else {
        held.emplace<std::string>(value);
    }
    persist(key, held);
}

void MemoryPrefsStore::persist(std::string_view, const PrefsValue&) {}

void MemoryPrefsStore::restore(std::string key, PrefsValue value) {
    m_values.insert_or_assign(std::move(key), std::move(value));
}

} // namespace host
