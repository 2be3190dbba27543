#pragma once
// The values of a store held in memory: the whole store for `PrefsStore::openInMemory`, and the
// read copy of the file store, which persists each write through `persist`.
#include "host/prefs/PrefsStore.h"

#include <functional>
#include <unordered_map>
#include <variant>

namespace host {

using PrefsValue = std::variant<std::int32_t, float, std::string>;

/// Hashes `std::string` and `std::string_view` alike, so lookups by view never build a string.
struct PrefsKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

class MemoryPrefsStore : public PrefsStore {
  public:
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const final;
    float getFloat(std::string_view key, float defaultValue) const final;
    std::string getString(std::string_view key, std::string_view defaultValue) const final;

    void setInt(std::string_view key, std::int32_t value) final;
    void setFloat(std::string_view key, float value) final;
    void setString(std::string_view key, std::string_view value) final;

  protected:
    /// Called after each write with the value the key now holds.
    virtual void persist(std::string_view key, const PrefsValue& value);

    /// Fills the store without persisting (loading what is already saved).
    void restore(std::string key, PrefsValue value);

  private:
    template <class T> const T* find(std::string_view key) const;
    PrefsValue& slot(std::string_view key);

    std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>> m_values;
};

} // namespace host
