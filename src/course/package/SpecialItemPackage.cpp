/*
 * Treats each child of the copy as a variant, in child order, and shows at most one per spawn.
 * Reading the variants also hides them, so a newly bound copy waits with nothing shown, just as a
 * returned one does. UsePackage draws and shows a variant, enters the shelter and starts the AI;
 * ResetPackage stops the AI before hiding them.
 */
#include "course/package/SpecialItemPackage.h"

#include "course/package/PackageParts.h"
#include "course/package/PoolShelter.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/time/Random.h"
#include "frame/GlobalIntConst.h"
#include "pools/PrefabElement.h"

namespace {

// Missing game data counts as an unfinished tutorial, so no bomb is drawn then.
bool HasFinishTutorial() {
    const GameData* game = DataManager::Instance()->GetGameData();
    return game && game->HasFinishTutorial;
}

} // namespace

SpecialItemPackage::SpecialItemPackage(PrefabElement* element) : AiPackage(element) {
    ReadVariants();
}

void SpecialItemPackage::ReadVariants() {
    m_variants.clear();
    engine::Transform* copy = m_element->CacheTransform.Get();
    for (int i = 0; copy && i < copy->ChildCount(); ++i) {
        engine::Transform* variant = copy->GetChild(i);
        // A child without an animator is stored all the same, which keeps the list index equal to
        // the child index and so to the SpecialItemType value.
        m_variants.emplace_back(variant, variant->GetGameObject()->GetComponent<engine::Animator>());
    }
    HideVariants();
}

void SpecialItemPackage::HideVariants() {
    for (const auto& [variant, animator] : m_variants) {
        if (engine::Transform* t = variant.Get()) {
            t->GetGameObject()->SetActive(false);
        }
        if (engine::Animator* a = animator.Get()) {
            a->SetBool(GlobalIntConst::Trigger, false);
        }
    }
}

void SpecialItemPackage::UpdatePackage(PrefabElement* newElement) {
    // ReadVariants works from m_element and not from the parameter, so the rebinding has to come
    // first.
    RebindAi(newElement);
    ReadVariants();
}

void SpecialItemPackage::UsePackage() {
    const int roll = engine::Random::Get().Range(0, 10);
    // A roll of 4 gives a bomb once the tutorial is finished and 5 gives a bullet; before that
    // every roll gives a bullet.
    const SpecialItemType type =
        roll < BombChanceInTen && HasFinishTutorial() ? SpecialItemType::Bomb : SpecialItemType::Bullet;
    const auto index = static_cast<std::size_t>(type);
    // A copy with too few children shows nothing, yet still enters the shelter and runs its AI.
    if (index < m_variants.size()) {
        if (engine::Transform* t = m_variants[index].first.Get()) {
            t->GetGameObject()->SetActive(true);
        }
        if (engine::Animator* a = m_variants[index].second.Get()) {
            a->SetBool(GlobalIntConst::Trigger, true);
        }
    }
    EnterShelter(m_element, ObjectType::Item);
    AiOn();
}

void SpecialItemPackage::ResetPackage() {
    AiOffAndReset();
    HideVariants();
}
