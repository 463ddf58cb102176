/*
 * Translates between item indices and the toolkit's centring component: going to an item hands its
 * transform to the component, and asking for the current item looks the centred object up among
 * the stored transforms. The items are collected once at construction, so an index means the child
 * order of that moment.
 */
#include "ui/ScrollView.h"

#include "engine/core/GameObject.h"

#include <stdexcept>
#include <string>

namespace {

engine::CenterOnChild* CentringOf(const engine::Transform* scrollView) {
    if (!scrollView || scrollView->ChildCount() == 0) {
        throw std::invalid_argument("a scrolled list needs an object whose child 0 holds the items");
    }
    const engine::GameObject* content = scrollView->GetChild(0)->GetGameObject();
    auto* centring = content->GetComponent<engine::CenterOnChild>();
    if (!centring) {
        throw std::invalid_argument("the list '" + content->Name() + "' has no CenterOnChild");
    }
    return centring;
}

} // namespace

// CentringOf runs in the initialiser list, so an unusable object throws before the body reads
// child 0.
ScrollView::ScrollView(engine::Transform* scrollView)
    : m_scrollView(scrollView), m_centerOnChild(CentringOf(scrollView)) {
    for (engine::Transform* item : scrollView->GetChild(0)->Children()) {
        m_targetTransformArray.emplace_back(item);
    }
}

void ScrollView::CenterOn(int index) {
    // An index outside the list throws from at(), a negative one too, since the cast makes it
    // huge.
    m_centerOnChild->CenterOn(&*m_targetTransformArray.at(static_cast<std::size_t>(index)));
}

void ScrollView::Reset() {
    m_curIndex = 0;
    m_centerOnChild->Recenter();
    CenterOn(0);
}

void ScrollView::Goto(int index) {
    // Index 0 is also the answer when nothing is centred, so the second test lets Goto(0) still
    // centre its item then.
    if (index == GetCurTargetOrder() && m_centerOnChild->CenteredObject()) {
        return;
    }
    m_curIndex = index;
    CenterOn(index);
}

int ScrollView::GetCurTargetOrder() {
    const engine::GameObject* centred = m_centerOnChild->CenteredObject();
    if (!centred) {
        return 0;
    }
    for (std::size_t i = 0; i < m_targetTransformArray.size(); ++i) {
        if (m_targetTransformArray[i].Get() == &centred->GetTransform()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}
