/*
 * Splits contacts by tag: a character destroys the item, the leader's controller collects it, and
 * both paths end in HideItem. The character path does not call Take, so it tests Taken itself and
 * relies on HideItem to mark the item.
 */
#include "course/item/SpecialItemCollider.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Transform.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "run/state/RunStateManager.h"

namespace {

constexpr float BombSeconds = 3.0f;
constexpr float EatSeconds = 2.0f;

} // namespace

void SpecialItemCollider::Load(const engine::FieldReader& fields) {
    Type = fields.GetOr<int>("SpecialItemType", 0) == 1 ? SpecialItemType::Bomb : SpecialItemType::Bullet;
}

void SpecialItemCollider::OnTriggerEnter(engine::Collider* other) {
    if (other != nullptr && !Taken() && Util::TagCompare(*other, TagType::Character)) {
        if (Type == SpecialItemType::Bomb) {
            NotificationUtil::EffectAdd("bombEffect", GetTransform()->Position(),
                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f), BombSeconds, nullptr);
        }
        HideItem();
        return;
    }
    // Take comes last because it sets the flag: a collider with another tag must not use the item
    // up.
    if (other == nullptr || !Util::TagCompare(*other, TagType::CharacterMainController) || !Take(other)) {
        return;
    }
    EffectAtLeader("characterEatMeatEffect", EatSeconds);
    RunStateManager& run = RunStateManager::Current();
    run.Ability->ReadyAbility();
    run.Record->AddCollectSkillElement(1);
    HideItem();
}

void SpecialItemCollider::HideItem() {
    MarkTaken();
    engine::Transform* copy = GetTransform()->Parent();
    // The trigger sits on one variant, so its parent is hidden to remove the whole item.
    Util::TempHideObj(copy ? *copy : *GetTransform());
}
