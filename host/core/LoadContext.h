#pragma once
// State shared by the field loaders while one scene, prefab or data asset is read: where the
// values come from (for error messages), what object paths are relative to, the references left
// to resolve once every object exists, and the errors found so far.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class AssetCache;
class SceneObject;

/// Finds objects by path once the whole scene is built. A path is object names joined by '/',
/// taken from the base object (a prefab's instance root) or, with no base, from the scene roots.
class ObjectResolver {
public:
    virtual ~ObjectResolver() = default;
    virtual SceneObject* resolve(SceneObject* base, std::string_view path) const = 0;
};

class LoadContext {
public:
    LoadContext(AssetCache* assets, std::string file) : m_assets(assets), m_file(std::move(file)) {}

    /// Records an error at `where` (a JSON pointer inside the current file).
    bool fail(const std::string& where, std::string_view what);
    bool ok() const { return m_errors.empty(); }
    const std::vector<std::string>& errors() const { return m_errors; }
    /// The first error, and how many more there were.
    std::string summary() const;

    const std::string& file() const { return m_file; }
    void setFile(std::string file) { m_file = std::move(file); }
    SceneObject* refBase() const { return m_refBase; }
    void setRefBase(SceneObject* base) { m_refBase = base; }
    AssetCache* assets() const { return m_assets; }

    using Fixup = std::function<bool(const ObjectResolver&, LoadContext&)>;
    /// Queues work that needs every object of the scene to exist (references by path).
    void defer(Fixup fixup) { m_fixups.push_back(std::move(fixup)); }
    /// Runs the queued fixups; the context's file and base are restored for each one.
    bool resolveAll(const ObjectResolver& resolver);

    /// Captures file and base for a fixup to report against later.
    struct Origin {
        std::string file;
        SceneObject* base;
    };
    Origin origin() const { return {m_file, m_refBase}; }
    void restore(const Origin& o) {
        m_file = o.file;
        m_refBase = o.base;
    }

private:
    AssetCache* m_assets;
    std::string m_file;
    SceneObject* m_refBase = nullptr;
    std::vector<std::string> m_errors;
    std::vector<Fixup> m_fixups;
};

} // namespace host
