/*
 * Pairs a component handle with a setter for its concrete type, so Set needs no further lookup.
 * The setter's static_cast is valid because Find stores both together; an empty target has no
 * component, so its null setter is not called.
 */
#include "engine/anim/AlphaTarget.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine {

AlphaTarget AlphaTarget::Find(const GameObject& object) {
    AlphaTarget target;
    if (Widget* widget = object.GetComponent<Widget>()) {
        target.m_component = widget;
        target.m_set = [](Component& c, float a) { static_cast<Widget&>(c).SetAlpha(a); };
    } else if (Panel* panel = object.GetComponent<Panel>()) {
        target.m_component = panel;
        target.m_set = [](Component& c, float a) { static_cast<Panel&>(c).SetAlpha(a); };
    }
    return target;
}

void AlphaTarget::Set(float alpha) const {
    if (Component* component = m_component.Get()) {
        m_set(*component, alpha);
    }
}

} // namespace engine
