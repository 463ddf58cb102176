// The base of the four panels of the run display: a component on the panel's object
// that the run screens initialise, tick and switch on and off.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class PartScope;
class Transform;
} // namespace engine

class UguiPanel : public engine::Behaviour {
public:
    // Binds the panel's parts under its object, before Init; the base has none.
    virtual void BindParts(const engine::PartScope&) {}
    // Takes its object and transform; hidden, the object switched off.
    virtual void Init();
    virtual void OnUpdate() {}
    // Shown and switched on, when hidden.
    virtual void Show();
    // Hidden and switched off, when shown.
    virtual void Hide();
    bool IsShow() const { return m_show; }

protected:
    engine::Transform* m_rTransform = nullptr;
    bool m_show = false;
    engine::GameObject* m_baseObject = nullptr;
};
