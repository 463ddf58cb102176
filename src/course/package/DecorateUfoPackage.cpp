/*
 * Keeps the UFO's shelter entry, AI and animator in step with its spawns. UsePackage registers the
 * element and then starts the AI; ResetPackage stops the AI before it sets the animator's State to
 * 0.
 */
#include "course/package/DecorateUfoPackage.h"

#include "course/package/PackageParts.h"
#include "course/package/PoolShelter.h"
#include "frame/GlobalIntConst.h"
#include "pools/PrefabElement.h"

DecorateUfoPackage::DecorateUfoPackage(PrefabElement* element) : AiPackage(element) {
    ReadAnimator();
}

void DecorateUfoPackage::ReadAnimator() {
    m_animator = packageparts::Part<engine::Animator>(packageparts::Child(*m_element, 0), *m_element,
                                                      "Animator on its first child");
}

void DecorateUfoPackage::UpdatePackage(PrefabElement* newElement) {
    LeaveShelter(newElement);
    RebindAi(newElement);
    // Must follow RebindAi, which points m_element at the new copy; read earlier, the handle would
    // still come from the old one.
    ReadAnimator();
}

void DecorateUfoPackage::UsePackage() {
    EnterShelter(m_element, ObjectType::Decorate);
    AiOn();
}

void DecorateUfoPackage::ResetPackage() {
    AiOffAndReset();
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetInteger(GlobalIntConst::State, 0);
    }
}
