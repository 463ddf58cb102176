/*
 * Fills a pooled box at each spawn and empties it on return. UsePackage draws the type, hands it
 * to the item collider, raises the child whose index equals the type's value, then enters the
 * shelter and starts the AI. ReadParts runs at construction and after a rebuild, and both then
 * lower every child so that none shows before a spawn.
 */
#include "course/package/BoxItemPackage.h"

#include "course/package/PackageParts.h"
#include "course/package/PoolShelter.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/time/Random.h"
#include "pools/PrefabElement.h"

namespace {

constexpr float MadeChildY = -1000.0f;
constexpr float ReturnedChildY = -10000.0f;

bool CanHasEgg() {
    const CharacterData* characters = DataManager::Instance()->GetCharacterData();
    return characters && characters->CanHasEgg();
}

} // namespace

BoxItemPackage::BoxItemPackage(PrefabElement* element) : AiPackage(element) {
    ReadParts();
    packageparts::LowerAll(m_children, MadeChildY);
}

void BoxItemPackage::ReadParts() {
    engine::Transform* copy = m_element->CacheTransform.Get();
    m_boxCollider = packageparts::Part<engine::BoxCollider>(copy, *m_element, "BoxCollider");
    if (engine::BoxCollider* box = m_boxCollider.Get()) {
        // A new or rebuilt copy cannot be met until UsePackage opens its box.
        box->SetEnabled(false);
    }
    m_itemCollider = packageparts::Part<BoxItemCollider>(copy, *m_element, "BoxItemCollider");
    packageparts::Children(copy, m_children);
    m_type.reset();
}

void BoxItemPackage::UpdatePackage(PrefabElement* newElement) {
    // RebindAi goes first because ReadParts looks through m_element. The AI stays off until the
    // next spawn.
    RebindAi(newElement);
    ReadParts();
    packageparts::LowerAll(m_children, ReturnedChildY);
}

void BoxItemPackage::UsePackage() {
    const int roll = engine::Random::Get().Range(0, 100);
    // A roll of 19 gives an egg if one can be had, while 20 gives gold; the character data is
    // asked only when the roll is below 20.
    const BoxItemType type = roll < EggChancePercent && CanHasEgg() ? BoxItemType::Egg : BoxItemType::Gold;
    m_type = type;
    if (BoxItemCollider* collider = m_itemCollider.Get()) {
        collider->Type = type;
    }
    if (engine::BoxCollider* box = m_boxCollider.Get()) {
        box->SetEnabled(true);
    }
    const auto index = static_cast<std::size_t>(type);
    if (engine::Transform* child = index < m_children.size() ? m_children[index].Get() : nullptr) {
        const glm::vec3 at = child->LocalPosition();
        child->SetLocalPosition({at.x, 0.0f, at.z});
    }
    EnterShelter(m_element, ObjectType::Item);
    AiOn();
}

void BoxItemPackage::ResetPackage() {
    AiOffAndReset();
    packageparts::LowerAll(m_children, ReturnedChildY);
}
