#pragma once
// Draws a mesh with a material. The component's enabled flag is whether it is drawn.
#include "host/anim/Material.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>

namespace host {

class MeshRenderer : public Component {
public:
    /// A primitive ("box", "cylinder", "sphere", "plane", "capsule", "quad"), else the mesh
    /// asset content/meshes/<mesh> that the renderer loads.
    std::string mesh = "box";
    bool castShadows = true;

    /// The material shared with every other user of it; null when none is set.
    Material* sharedMaterial() const { return m_material.get(); }
    const MaterialRef& sharedMaterialRef() const { return m_material; }
    void setSharedMaterial(MaterialRef material);
    /// This renderer's own material: on first call the shared one is copied and the renderer
    /// switches to the copy, so later changes touch this renderer only. Null without a material.
    Material* material();

    static void bind(ClassBinder<MeshRenderer>& b) {
        FIELD(b, mesh);
        FIELD(b, castShadows);
        b.field("material", &MeshRenderer::m_material);
    }

private:
    MaterialRef m_material;
    bool m_ownsCopy = false;
};

} // namespace host
