/*
 * Shows one randomly drawn child per spawn and keeps the tree's pose across returns and rebuilds.
 * Every child is hidden when it is read and again on return, so UsePackage only has to bring the
 * drawn one to the local origin. The pose is freed at spawn and restored on return.
 */
#include "course/package/EasterEggTreePackage.h"

#include "course/package/PackageParts.h"
#include "engine/time/Random.h"
#include "pools/PrefabElement.h"

namespace {

const glm::vec3 HiddenChild{0.0f, 0.0f, -1000.0f};

} // namespace

EasterEggTreePackage::EasterEggTreePackage(PrefabElement* element)
    : AiPackage(element, ObjectType::Decorate) {
    m_pose.Read(*element);
    ReadChildren();
}

void EasterEggTreePackage::ReadChildren() {
    packageparts::Children(m_element->CacheTransform.Get(), m_children);
    packageparts::MoveAll(m_children, HiddenChild);
}

void EasterEggTreePackage::UpdatePackage(PrefabElement* newElement) {
    const bool wasOn = RebindAi(newElement);
    // A copy rebuilt while shown has its pose freed again, as at spawn; a waiting one is only
    // read.
    if (newElement->State) {
        m_pose.ReadBody(*newElement);
        m_pose.Free();
    } else {
        m_pose.Read(*newElement);
    }
    ReadChildren();
    if (wasOn) {
        AiOn();
    }
}

void EasterEggTreePackage::UsePackage() {
    m_pose.Free();
    AiOn();
    if (!m_children.empty()) {
        // The draw is used as an index, so three children need 0, 1 or 2.
        const int drawn = engine::Random::Get().Range(0, static_cast<int>(m_children.size()));
        if (engine::Transform* child = m_children[static_cast<std::size_t>(drawn)].Get()) {
            child->SetLocalPosition(glm::vec3(0.0f));
        }
    }
}

void EasterEggTreePackage::ResetPackage() {
    AiOffAndReset();
    m_pose.Restore(*m_element);
    packageparts::MoveAll(m_children, HiddenChild);
}
