/*
 * Shows the item chosen by the run's item state and tells that state when it appears and goes.
 * UsePackage asks for the next type, passes it to the item collider, opens the box only for a real
 * item and raises the child at that type's index. m_type remembers what was announced, so that
 * ResetPackage can match ShowItem with HideItem.
 */
#include "course/package/ItemPackage.h"

#include "course/package/PackageParts.h"
#include "course/package/PoolShelter.h"
#include "pools/PrefabElement.h"
#include "run/state/RunStateManager.h"

namespace {

constexpr float MadeChildY = -1000.0f;
constexpr float ReturnedChildY = -10000.0f;

} // namespace

ItemPackage::ItemPackage(PrefabElement* element) : AiPackage(element) {
    ReadParts();
    packageparts::LowerAll(m_children, MadeChildY);
}

void ItemPackage::ReadParts() {
    engine::Transform* copy = m_element->CacheTransform.Get();
    m_boxCollider = packageparts::Part<engine::BoxCollider>(copy, *m_element, "BoxCollider");
    // The trigger stays enabled (a disabled behaviour hears no contact); the box collider
    // alone decides whether the box can be met.
    m_itemCollider = packageparts::Part<ItemCollider>(copy, *m_element, "ItemCollider");
    packageparts::Children(copy, m_children);
    m_type = ItemType::NoItem;
}

void ItemPackage::UpdatePackage(PrefabElement* newElement) {
    RebindAi(newElement);
    ReadParts();
    packageparts::LowerAll(m_children, ReturnedChildY);
}

void ItemPackage::UsePackage() {
    // Spawning needs a current run whose Item is set, as neither is checked here.
    RunItemState& items = *RunStateManager::Current().Item;
    m_type = items.NextShowItemType();
    if (ItemCollider* collider = m_itemCollider.Get()) {
        collider->Type = m_type;
    }
    const bool shows = m_type != ItemType::NoItem;
    if (engine::BoxCollider* box = m_boxCollider.Get()) {
        box->SetEnabled(shows);
    }
    if (shows) {
        items.ShowItem(m_type);
        const auto index = static_cast<std::size_t>(m_type);
        // A type with no child at its index raises nothing, though the item still counts as shown.
        if (engine::Transform* child = index < m_children.size() ? m_children[index].Get() : nullptr) {
            const glm::vec3 at = child->LocalPosition();
            child->SetLocalPosition({at.x, 0.0f, at.z});
        }
    }
    // A box without an item also enters the shelter and runs its AI.
    EnterShelter(m_element, ObjectType::Item);
    AiOn();
}

void ItemPackage::ResetPackage() {
    AiOffAndReset();
    packageparts::LowerAll(m_children, ReturnedChildY);
    if (m_type != ItemType::NoItem) {
        RunStateManager::Current().Item->HideItem(m_type);
        // Cleared after HideItem, so a second return without a spawn between does not hide the
        // item twice.
        m_type = ItemType::NoItem;
    }
}
