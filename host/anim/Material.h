#pragma once
// A surface look: colour, main texture with its offset and scale, and named float properties.
//
// Materials are shared. Scene data names a material (a MaterialRef field, or a MeshRenderer's
// "material") and every place in one engine that names it holds the same mutable instance, so
// changing it changes every renderer that uses it. Named materials are the data assets
// content/data/materials/<name>.json with the fields bound below, loaded once per engine.
#include "host/core/Color.h"
#include "host/core/FieldCodec.h"
#include "host/core/Reflection.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Engine;

struct MaterialFloat {
    std::string name;
    float value = 0;
    static void bind(RecordBinder<MaterialFloat>& b) {
        FIELD(b, name);
        FIELD(b, value);
    }
};

class Material {
public:
    /// The texture property every renderer draws with; offsets and scales of this name are the
    /// main texture's.
    static constexpr std::string_view mainTextureProperty = "_MainTex";

    Color color = Color::white();
    std::string mainTexture;           ///< picture content/textures/<mainTexture>.png; empty: none
    glm::vec2 mainTextureOffset{0, 0}; ///< in texture widths and heights
    glm::vec2 mainTextureScale{1, 1};
    std::vector<MaterialFloat> floats; ///< named float properties

    /// Name in the content (empty for one made in code or a renderer's own copy).
    const std::string& name() const { return m_name; }

    bool hasFloat(std::string_view property) const;
    /// The property's value; 0 and one logged warning per material and name when it has none.
    float getFloat(std::string_view property) const;
    /// Sets the property, adding it if the material has none of that name.
    void setFloat(std::string_view property, float value);

    /// Offset of a texture property; "_MainTex" is mainTextureOffset.
    glm::vec2 getTextureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, glm::vec2 offset);

    static void bind(RecordBinder<Material>& b) {
        FIELD(b, color);
        FIELD(b, mainTexture);
        FIELD(b, mainTextureOffset);
        FIELD(b, mainTextureScale);
        FIELD(b, floats);
    }

private:
    friend class MaterialRef;
    struct TextureOffset {
        std::string property;
        glm::vec2 offset;
    };
    std::string m_name;
    std::vector<TextureOffset> m_otherOffsets;
    mutable std::vector<std::string> m_warnedMissing;
};

/// A shared handle to a material. Copies refer to the same instance.
class MaterialRef {
public:
    MaterialRef() = default;

    /// A new material of its own, not in any library (code-built scenes and tests).
    static MaterialRef create(std::string name = {});
    /// The engine's shared instance of the named material, loading it on first use; an empty
    /// handle and one logged error naming the file when it cannot be loaded.
    static MaterialRef find(Engine& engine, std::string_view name);
    /// A copy with a life of its own (a renderer's private instance).
    MaterialRef clone() const;

    Material* get() const { return m_material.get(); }
    Material* operator->() const { return m_material.get(); }
    Material& operator*() const { return *m_material; }
    explicit operator bool() const { return m_material != nullptr; }
    bool operator==(const MaterialRef& other) const { return m_material == other.m_material; }

private:
    friend struct FieldCodec<MaterialRef>;
    explicit MaterialRef(std::shared_ptr<Material> m) : m_material(std::move(m)) {}
    /// Shared instance from the asset cache; errors reported to `ctx` at `where`.
    static MaterialRef load(AssetCache& assets, const std::string& name, LoadContext& ctx,
                            const std::string& where);
    std::shared_ptr<Material> m_material;
};

/// Scene data gives a material by name ("truckPaint" is content/data/materials/truckPaint.json)
/// or null.
template <> struct FieldCodec<MaterialRef> {
    static bool load(MaterialRef& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
};

} // namespace host
