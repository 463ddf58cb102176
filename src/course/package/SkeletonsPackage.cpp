/*
 * Notes where each part under "body" stands when a copy is read, and works from those notes for
 * the rest of the spawn cycle. Read runs at construction and again when the package is handed
 * another copy, replacing the old handles and positions; ResetPackage and UsePackage only use what
 * it stored.
 */
#include "course/package/SkeletonsPackage.h"

#include "course/package/PackageParts.h"
#include "engine/physics/Collider.h"
#include "pools/PrefabElement.h"

SkeletonsPackage::SkeletonsPackage(PrefabElement* element) : PrefabPackage(element) {
    Read();
}

void SkeletonsPackage::Read() {
    m_parts.clear();
    engine::Transform* copy = m_element->CacheTransform.Get();
    engine::GameObject* body = copy ? copy->GetGameObject()->FindChild("body") : nullptr;
    if (body == nullptr) {
        packageparts::LogMissing(*m_element, "child \"body\"");
    }
    for (int i = 0; body && i < body->GetTransform().ChildCount(); ++i) {
        engine::Transform* part = body->GetTransform().GetChild(i);
        // Whatever local position the part has at this moment is taken as its place, and
        // ResetPackage puts it back there.
        m_parts.emplace_back(part, part->LocalPosition());
    }
    // The second child is optional, so its absence is not logged; clearing drops the trigger of an
    // earlier copy.
    if (copy && copy->ChildCount() > 1) {
        m_nearTrigger.Read(packageparts::Child(copy->GetChild(1), 0), *m_element);
    } else {
        m_nearTrigger.Clear();
    }
}

void SkeletonsPackage::UpdatePackage(PrefabElement* newElement) {
    m_element = newElement;
    Read();
}

void SkeletonsPackage::UsePackage() {
    // The bones knocked in the last spawn meet the runners again where they stand now.
    for (const auto& part : m_parts) {
        if (engine::Transform* t = part.first.Get()) {
            // One collider per part is switched on, the one this search returns.
            if (engine::Collider* hit = t->GetGameObject()->GetComponentInChildren<engine::Collider>(true)) {
                hit->SetEnabled(true);
            }
        }
    }
}

void SkeletonsPackage::ResetPackage() {
    m_nearTrigger.ReArm();
    for (const auto& [part, localPosition] : m_parts) {
        if (engine::Transform* t = part.Get()) {
            t->SetLocalPosition(localPosition);
        }
    }
}
