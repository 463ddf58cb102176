// The alpha that alpha tweens and alpha curves drive: that of the UI widget or panel
// on a game object. Found once when the tween or animator first needs it, then written
// each frame; a target freed since reads as invalid and is left alone.
#pragma once

#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;

class AlphaTarget {
public:
    // The widget (else the panel) on the object; invalid when it has neither.
    static AlphaTarget Find(const GameObject& object);

    bool IsValid() const { return m_component.Get() != nullptr; }
    void Set(float alpha) const;

private:
    Handle<Component> m_component;
    void (*m_set)(Component&, float) = nullptr;
};

} // namespace engine
