/*
 * Finds an object's place on the canvas by multiplying local matrices on the way up to the nearest
 * root, maps screen points into the same centred units, and eases positions by exponential decay.
 */
#include "engine/widgets/UiSpace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRoot.h"

#include <cmath>

namespace engine {

UiPlacement LocateOnCanvas(const Transform& transform) {
    UiPlacement placement;
    // Below a root, its own transform is left out: canvas units are the root's local space.
    for (const Transform* t = &transform; t; t = t->Parent()) {
        const GameObject* object = t->GetGameObject();
        // Looked up before the root ends the walk, so a panel on the root's own object still
        // counts.
        if (!placement.NearestPanel) {
            placement.NearestPanel = object->GetComponent<Panel>();
        }
        if (UiRoot* root = object->GetComponent<UiRoot>()) {
            placement.Root = root;
            break;
        }
        placement.ToCanvas = t->LocalMatrix() * placement.ToCanvas;
    }
    return placement;
}

glm::vec2 ScreenToCanvas(const glm::vec2& screen, const glm::vec2& screenSize) {
    return (screen - screenSize * 0.5f) / UiRoot::Scale(screenSize);
}

glm::vec3 SpringStep(const glm::vec3& current, const glm::vec3& target, float strength, float seconds) {
    // With strength 10 and 0.1 seconds, a gap of 100 becomes 100 * exp(-1), about 36.8.
    const glm::vec3 next = target + (current - target) * std::exp(-strength * seconds);
    return glm::length(next - target) < 0.5f ? target : next;
}

} // namespace engine
