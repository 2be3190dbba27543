#pragma once
// Data assets: JSON files under content/data/ whose fields fill a record type, shared by every
// component that names them. Loaded once per engine and kept while it runs.
#include "host/core/Content.h"
#include "host/core/LoadContext.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace host {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string name, std::shared_ptr<const T> data) : m_name(std::move(name)), m_data(std::move(data)) {}
    const T* get() const { return m_data.get(); }
    const T* operator->() const { return m_data.get(); }
    explicit operator bool() const { return m_data != nullptr; }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::shared_ptr<const T> m_data;
};

class AssetCache {
public:
    explicit AssetCache(const Content& content) : m_content(content) {}

    /// Loads data asset `name` as a T, or returns the one already loaded. Errors are reported
    /// to `ctx` at `where` (the place that named the asset) and give nullptr.
    template <class T>
    std::shared_ptr<const T> load(const std::string& name, LoadContext& ctx, const std::string& where);

    const Content& content() const { return m_content; }

private:
    /// Reads and parses content/data/<name>.json; nullptr after reporting to ctx.
    std::shared_ptr<void> parse(const std::string& name, LoadContext& ctx, const std::string& where,
                                const std::function<std::shared_ptr<void>(const void* json, LoadContext&)>& build);

    const Content& m_content;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_loaded;
};

} // namespace host
