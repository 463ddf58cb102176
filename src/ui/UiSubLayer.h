// The base of the parts of the main hub screen (the top bar, the island and character
// lists, the vending machine, the party panel): a bus listener over a base object whose
// direct children's tweens it plays. The hub screen shows and hides them by an offset.
#pragma once

#include "engine/core/Handle.h"
#include "frame/observers/NormalObserver.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
class Tweener;
} // namespace engine

class UiSubLayer : public NormalObserver {
public:
    // Collects the tweens of the base object's direct children, child by child in child
    // order, each child's in their order.
    explicit UiSubLayer(engine::Transform* layerTransform);

    virtual void Update() {}
    // The delay is passed through by the hub screen; the tweens start at once.
    virtual void Show(float delayTime) = 0;
    virtual void Hide(float delayTime) = 0;

    // -1 or below hides, 0 or above shows, anything between does nothing; the offset is
    // passed on as the delay.
    void UpdateShowState(float delayTime);
    bool IsShow() const { return m_show; }

protected:
    engine::GameObject* GetGameObject() const;

    bool m_show = false;
    std::vector<engine::Handle<engine::Tweener>> m_tweenArray;
    engine::Handle<engine::Transform> m_layerTransform;
};
