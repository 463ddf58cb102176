/*
 * Keeps a flat list of collider pointers; removal moves the last entry into the gap, so list
 * positions carry no meaning, and removing an absent collider does nothing.
 */
#include "engine/widgets/UiColliders.h"

#include <algorithm>

namespace engine {

std::uint64_t UiColliders::Add(BoxCollider2D& collider) {
    m_colliders.push_back(&collider);
    return m_nextSerial++;
}

void UiColliders::Remove(BoxCollider2D& collider) {
    if (const auto it = std::find(m_colliders.begin(), m_colliders.end(), &collider);
        it != m_colliders.end()) {
        *it = m_colliders.back();
        m_colliders.pop_back();
    }
}

} // namespace engine
