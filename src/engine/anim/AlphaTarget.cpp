#include "engine/anim/AlphaTarget.h"

#include "engine/core/GameObject.h"

#if __has_include("engine/widgets/Widget.h")
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#define TAGALONG_WIDGETS 1
#endif

namespace engine {

AlphaTarget AlphaTarget::Find(const GameObject& object) {
    AlphaTarget target;
#ifdef TAGALONG_WIDGETS
    if (Widget* widget = object.GetComponent<Widget>()) {
        target.m_component = widget;
        target.m_get = [](Component& c) { return static_cast<Widget&>(c).Alpha(); };
        target.m_set = [](Component& c, float a) { static_cast<Widget&>(c).SetAlpha(a); };
    } else if (Panel* panel = object.GetComponent<Panel>()) {
        target.m_component = panel;
        target.m_get = [](Component& c) { return static_cast<Panel&>(c).Alpha(); };
        target.m_set = [](Component& c, float a) { static_cast<Panel&>(c).SetAlpha(a); };
    }
#else
    (void)object;
#endif
    return target;
}

float AlphaTarget::Get() const {
    Component* component = m_component.Get();
    return component ? m_get(*component) : 1.0f;
}

void AlphaTarget::Set(float alpha) const {
    if (Component* component = m_component.Get()) {
        m_set(*component, alpha);
    }
}

} // namespace engine
