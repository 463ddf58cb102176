// Draws a mesh with a material at its game object's transform. Several renderers may
// share one material (SharedMaterial); GetMaterial gives this renderer a copy of its own.
// The renderer draws each active, enabled one that a camera may see; game code asks IsVisible.
// A renderer may name one of the render settings' light maps to darken or brighten it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshRenderer final : public Behaviour {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_mesh = std::move(mesh); }
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        m_material = std::move(material);
        m_ownsMaterial = false;
    }
    // This renderer's own material, copied from the shared one on first use.
    Material& GetMaterial() {
        if (!m_ownsMaterial) {
            m_material = m_material ? std::make_shared<Material>(*m_material) : std::make_shared<Material>();
            m_ownsMaterial = true;
        }
        return *m_material;
    }

    // Which of the render settings' light maps shades it; -1 (or an index past the list, or a
    // light map without a picture) for none.
    int LightmapIndex() const { return m_lightmapIndex; }
    void SetLightmapIndex(int index) { m_lightmapIndex = index; }

    // Whether an active camera (one drawing to the screen or into a texture) may see it:
    // active, enabled, with a mesh, and not wholly outside every camera's view.
    bool IsVisible() const;

private:
    std::shared_ptr<const Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
    int m_lightmapIndex = -1;
};

} // namespace engine
