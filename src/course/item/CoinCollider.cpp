/*
 * Turns a touch accepted by Take into a coin: it shows the effect, adds to the run's record and
 * hides the coin.
 */
#include "course/item/CoinCollider.h"

#include "frame/Util.h"
#include "run/state/RunStateManager.h"

namespace {

constexpr float EatSeconds = 2.0f;

} // namespace

void CoinCollider::OnTriggerEnter(engine::Collider* other) {
    if (!Take(other)) {
        return;
    }
    EffectAtLeader("eatCoinEffect", EatSeconds);
    RunStateManager::Current().Record->AddCoin(CoinValue);
    Util::TempHideObj(*GetTransform());
}
