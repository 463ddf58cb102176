/*
 * Reaches the engine's modules through the object's world, so the component must be attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

const EngineServices& Component::Services() const {
    return m_gameObject->GetWorld().Services();
}

} // namespace engine
