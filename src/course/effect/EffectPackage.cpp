/*
 * Notes a pooled effect's parent and local scale, and puts them back when the effect is returned.
 */
#include "course/effect/EffectPackage.h"

#include "pools/PrefabElement.h"

EffectPackage::EffectPackage(PrefabElement* element) : PrefabPackage(element) {
    if (const engine::Transform* copy = element->CacheTransform.Get()) {
        m_initParent = copy->Parent();
        m_initScale = copy->LocalScale();
    }
}

// Only the parent is read again; the scale stays the one noted at construction.
void EffectPackage::UpdatePackage(PrefabElement* newElement) {
    m_element = newElement;
    // A copy left shown by the swap may hang under a runner; its pool's parent stays.
    if (const engine::Transform* copy = newElement->CacheTransform.Get(); copy && !newElement->State) {
        m_initParent = copy->Parent();
    }
}

void EffectPackage::ResetPackage() {
    engine::Transform* copy = m_element->CacheTransform.Get();
    if (copy == nullptr) {
        return;
    }
    // Nothing is moved when the noted parent is gone or the copy already hangs under it.
    if (engine::Transform* parent = m_initParent.Get(); parent && copy->Parent() != parent) {
        copy->SetParent(parent);
    }
    // Set after the parent, so the noted local scale is the final value whatever the parent change
    // did to it.
    copy->SetLocalScale(m_initScale);
}
