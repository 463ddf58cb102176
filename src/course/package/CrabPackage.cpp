/*
 * Ties the crab's AI to the shelter and its near trigger. Spawn registers the element before the
 * AI starts; return stops the AI before the trigger is armed again and the copy is moved.
 */
#include "course/package/CrabPackage.h"

#include "course/package/PackageParts.h"
#include "course/package/PoolShelter.h"
#include "pools/PrefabElement.h"

CrabPackage::CrabPackage(PrefabElement* element) : AiPackage(element) {
    m_nearTrigger.Read(packageparts::Child(*element, 0), *element);
}

void CrabPackage::UpdatePackage(PrefabElement* newElement) {
    // A rebuilt crab is out of the shelter with its AI off until UsePackage.
    LeaveShelter(newElement);
    RebindAi(newElement);
    m_nearTrigger.Read(packageparts::Child(*newElement, 0), *newElement);
}

void CrabPackage::UsePackage() {
    EnterShelter(m_element, ObjectType::Obstacle);
    AiOn();
}

void CrabPackage::ResetPackage() {
    AiOffAndReset();
    m_nearTrigger.ReArm();
    if (engine::Transform* copy = m_element->CacheTransform.Get()) {
        copy->SetPosition(glm::vec3(0.0f));
    }
}
