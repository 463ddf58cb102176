/*
 * Runs the bullet's AI and its flight controller as a pair: spawn turns the AI on and then starts
 * the flight, return resets the AI and then ends the flight. ReadController looks through
 * m_element, so a rebuild must call RebindAi first.
 */
#include "course/package/BulletPackage.h"

#include "course/package/PackageParts.h"
#include "pools/PrefabElement.h"

BulletPackage::BulletPackage(PrefabElement* element) : AiPackage(element) {
    ReadController();
}

void BulletPackage::ReadController() {
    m_controller = packageparts::Part<BulletAnimatorController>(
        packageparts::Child(*m_element, 0), *m_element, "BulletAnimatorController on its first child");
}

void BulletPackage::UpdatePackage(PrefabElement* newElement) {
    RebindAi(newElement);
    ReadController();
}

void BulletPackage::UsePackage() {
    AiOn();
    if (BulletAnimatorController* controller = m_controller.Get()) {
        controller->StartFly();
    }
}

void BulletPackage::ResetPackage() {
    AiOffAndReset();
    if (BulletAnimatorController* controller = m_controller.Get()) {
        controller->EndFly();
    }
}
