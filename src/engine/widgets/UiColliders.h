// The enabled UI hit areas of the running engine, kept as they enable and disable so
// that the UI camera's hit test never searches the world. Owned by the engine;
// BoxCollider2D components join and leave it themselves.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class BoxCollider2D;

class UiColliders {
public:
    // Returns the collider's serial (its order of enabling), which breaks depth ties.
    std::uint64_t Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    const std::vector<BoxCollider2D*>& All() const { return m_colliders; }

private:
    std::vector<BoxCollider2D*> m_colliders;
    std::uint64_t m_nextSerial = 1;
};

} // namespace engine
