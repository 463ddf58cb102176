#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

bool MeshRenderer::IsVisible() const {
    if (!IsActiveAndEnabled() || !m_mesh) {
        return false;
    }
    const glm::mat4 model = GetTransform()->LocalToWorldMatrix();
    for (const Camera* camera : GetGameObject()->GetWorld().FindObjectsOfType<Camera>()) {
        if (camera->Enabled() && camera->MaySee(model, m_mesh->BoundsMin(), m_mesh->BoundsMax())) {
            return true;
        }
    }
    return false;
}

} // namespace engine
