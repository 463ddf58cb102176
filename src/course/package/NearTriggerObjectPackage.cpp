/*
 * Binds a tagged AI to the near trigger of the copy's first child. Read takes the new element
 * directly, so it can run before RebindAi; return resets the AI, then re-arms the trigger.
 */
#include "course/package/NearTriggerObjectPackage.h"

#include "course/package/PackageParts.h"
#include "pools/PrefabElement.h"

NearTriggerObjectPackage::NearTriggerObjectPackage(PrefabElement* element, TagType tag)
    : AiPackage(element, tag) {
    m_nearTrigger.Read(packageparts::Child(*element, 0), *element);
}

void NearTriggerObjectPackage::UpdatePackage(PrefabElement* newElement) {
    m_nearTrigger.Read(packageparts::Child(*newElement, 0), *newElement);
    RebindAi(newElement);
}

void NearTriggerObjectPackage::ResetPackage() {
    AiOffAndReset();
    m_nearTrigger.ReArm();
}
