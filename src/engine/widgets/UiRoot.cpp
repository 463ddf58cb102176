/*
 * Converts between screen pixels and canvas units by one uniform scale about the screen's centre;
 * the two point conversions are inverses and need the same screen size.
 */
#include "engine/widgets/UiRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

float UiRoot::Scale(const glm::vec2& screenSize) {
    // The smaller ratio keeps the whole design canvas visible. A 540 x 1200 screen gives min(0.5,
    // 0.625) = 0.5, so VisibleSize is 1080 x 2400.
    return std::min(screenSize.x / DesignWidth, screenSize.y / DesignHeight);
}

glm::vec2 UiRoot::VisibleSize(const glm::vec2& screenSize) {
    return screenSize / Scale(screenSize);
}

glm::vec2 UiRoot::ScreenToCanvas(const glm::vec2& screen, const glm::vec2& screenSize) const {
    return (screen - screenSize * 0.5f) / Scale(screenSize);
}

glm::vec2 UiRoot::CanvasToScreen(const glm::vec2& canvas, const glm::vec2& screenSize) const {
    return canvas * Scale(screenSize) + screenSize * 0.5f;
}

glm::mat4 UiRoot::WorldToCanvas() const {
    return glm::inverse(GetTransform()->LocalToWorldMatrix());
}

UiRoot* UiRoot::Main(const World& world) {
    UiRoot* root = world.FindObjectOfType<UiRoot>();
    return root && root->Enabled() ? root : nullptr;
}

} // namespace engine
