#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <vector>

namespace engine {

bool MeshRenderer::IsVisible() const {
    if (!IsActiveAndEnabled() || !m_mesh) {
        return false;
    }
    const glm::mat4 model = GetTransform()->LocalToWorldMatrix();
    // Asked every frame by the objects that wait to be seen: the list keeps its room.
    thread_local std::vector<Camera*> cameras;
    GetGameObject()->GetWorld().FindObjectsOfType(cameras);
    for (const Camera* camera : cameras) {
        if (camera->Enabled() && camera->MaySee(model, m_mesh->BoundsMin(), m_mesh->BoundsMax())) {
            return true;
        }
    }
    return false;
}

} // namespace engine
