// The AI of the item box. Once the runner has left the box 100 behind it goes back to the
// Item pool. A UFO item also rides the theme change: it lifts off with the camera's UFO
// anchor, lands with it and stays where the landing left it. Made by the item package.
#pragma once

#include "course/ai/SelfReturnAi.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "frame/types/ItemType.h"

#include <glm/vec3.hpp>

class ItemCollider;

class ItemAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit ItemAi(PrefabElement* element);

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Reset() override;

    // Handlers of the theme change's UFO messages (a UFO item only).
    void UfoUp();
    void UfoDown();
    void UfoDownFinish();

    bool Started() const { return m_start; }

private:
    void ReadCopy();
    void SetUfoState(int state);
    void Listen(bool on);

    ItemType m_type = ItemType::NoItem;
    engine::Handle<engine::Transform> m_parent;
    glm::vec3 m_localPosition{0.0f};
    glm::vec3 m_localScale{1.0f};
    engine::Handle<ItemCollider> m_itemCollider;
    engine::Handle<engine::BoxCollider> m_boxCollider;
    engine::Handle<engine::Animator> m_ufoAnimator;
    engine::Handle<engine::Transform> m_referToTransform;
    bool m_start = false;
    bool m_listening = false;
};
