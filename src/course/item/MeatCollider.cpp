/*
 * Turns the first contact during play into one collected skill element; the state test comes
 * before Take, so a touch outside play leaves the meat takeable.
 */
#include "course/item/MeatCollider.h"

#include "frame/Util.h"
#include "run/state/RunStateManager.h"

namespace {

constexpr float EatSeconds = 2.0f;

} // namespace

void MeatCollider::OnTriggerEnter(engine::Collider* other) {
    RunStateManager& run = RunStateManager::Current();
    if (run.Game->State != RunGameStateType::Play || !Take(other)) {
        return;
    }
    EffectAtLeader("characterEatMeatEffect", EatSeconds);
    run.Record->AddCollectSkillElement(1);
    Util::TempHideObj(*GetTransform());
}
