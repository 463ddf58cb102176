/*
 * Ties the tomb's animator to its spawn cycle: UsePackage sets the bool before it enters the
 * shelter and starts the AI, and ResetPackage clears it before stopping the AI. The animator is
 * looked up anew for each copy the package is given.
 */
#include "course/package/TombPackage.h"

#include "course/package/PackageParts.h"
#include "course/package/PoolShelter.h"
#include "frame/GlobalIntConst.h"
#include "pools/PrefabElement.h"

TombPackage::TombPackage(PrefabElement* element) : AiPackage(element) {
    m_animator = packageparts::Part<engine::Animator>(element->CacheTransform.Get(), *element, "Animator");
}

void TombPackage::UpdatePackage(PrefabElement* newElement) {
    m_animator =
        packageparts::Part<engine::Animator>(newElement->CacheTransform.Get(), *newElement, "Animator");
    RebindAi(newElement);
}

void TombPackage::UsePackage() {
    SetTrigger(true);
    EnterShelter(m_element, ObjectType::Decorate);
    AiOn();
}

void TombPackage::ResetPackage() {
    SetTrigger(false);
    AiOffAndReset();
}

void TombPackage::SetTrigger(bool value) {
    // Without an animator the tomb still runs its AI; the gap was logged when the copy was read.
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetBool(GlobalIntConst::Trigger, value);
    }
}
