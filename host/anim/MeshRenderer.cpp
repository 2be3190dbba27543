/*
 * Shares a material by reference until material() swaps in a clone; setting a shared material
 * allows a fresh copy later.
 */
#include "host/anim/MeshRenderer.h"

namespace host {

void MeshRenderer::setSharedMaterial(MaterialRef material) {
    m_material = std::move(material);
    m_ownsCopy = false;
}

Material* MeshRenderer::material() {
    if (m_material && !m_ownsCopy) {
        m_material = m_material.clone();
        m_ownsCopy = true;
    }
    return m_material.get();
}

} // namespace host
