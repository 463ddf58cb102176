// The behaviour of a pooled course object that acts on its own (a charging bull, a crab,
// an item, a cage, a tree that removes itself). Its package makes it once per copy; the
// course's AI manager ticks it while its object is spawned.
#pragma once

#include "engine/core/Transform.h"
#include "frame/observers/NormalObserver.h"
#include "pools/PrefabElement.h"

class Ai : public NormalObserver {
public:
    explicit Ai(PrefabElement* element) : m_element(element) {}

    // True while the AI manager ticks this AI.
    bool Activity = false;

    // The copy's transform; null once the copy is gone.
    engine::Transform* Transform() const { return m_element ? m_element->CacheTransform.Get() : nullptr; }

    // The element's copy was rebuilt from a new template: rebind and re-read its parts.
    virtual void UpdateObj(PrefabElement* element) { m_element = element; }
    // One tick.
    virtual void Update() = 0;
    virtual void Stop() = 0;
    // Back to the state before the first tick: the object went back to its pool.
    virtual void Reset() = 0;

protected:
    PrefabElement* m_element;
};
