/*
 * Picks the first enabled light in the order the world's search returns them, and gives a light's
 * direction as a unit vector.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Light* Light::Main(const World& world) {
    for (Light* light : world.FindObjectsOfType<Light>()) {
        if (light->Enabled()) {
            return light;
        }
    }
    return nullptr;
}

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform()->Forward());
}

} // namespace engine
