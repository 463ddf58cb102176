/*
 * Couples a tree's AI with its pose and body: the body is freed before the AI starts, and the AI
 * is stopped before the pose is restored.
 */
#include "course/package/TreePackage.h"

#include "pools/PrefabElement.h"

TreePackage::TreePackage(PrefabElement* element) : AiPackage(element, ObjectType::Decorate) {
    m_pose.Read(*element);
}

void TreePackage::UpdatePackage(PrefabElement* newElement) {
    const bool wasOn = RebindAi(newElement);
    if (newElement->State) {
        m_pose.ReadBody(*newElement);
        // ReadBody has just frozen the new body, and a tree that is on show must be loose.
        m_pose.Free();
    } else {
        m_pose.Read(*newElement);
    }
    if (wasOn) {
        AiOn();
    }
}

void TreePackage::UsePackage() {
    m_pose.Free();
    AiOn();
}

void TreePackage::ResetPackage() {
    AiOffAndReset();
    m_pose.Restore(*m_element);
}
