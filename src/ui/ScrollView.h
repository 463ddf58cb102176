// A scrolled list whose items snap to the centre, as the island and character screens
// use it: it remembers the item it was sent to, sends the list to another item, and says
// which item the list has actually centred (the player may have dragged it elsewhere).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/widgets/CenterOnChild.h"

#include <vector>

class ScrollView {
public:
    // `scrollView` is the list's object (with the toolkit's scroll view); its child 0
    // holds the centring component and the items, in order.
    explicit ScrollView(engine::Transform* scrollView);
    virtual ~ScrollView() = default;
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

    // Back to item 0: re-centres on the nearest item, then centres item 0.
    virtual void Reset();
    // Centres item `index` unless the list has it centred already; the item counts as
    // centred at once, while the list springs there.
    virtual void Goto(int index);
    // The index of the centred item; 0 when no item is centred.
    virtual int GetCurTargetOrder();

    int CurIndex() const { return m_curIndex; }
    int ItemCount() const { return static_cast<int>(m_targetTransformArray.size()); }

protected:
    void CenterOn(int index);

    engine::Handle<engine::Transform> m_scrollView;
    engine::Handle<engine::CenterOnChild> m_centerOnChild;
    std::vector<engine::Handle<engine::Transform>> m_targetTransformArray;
    int m_curIndex = 0;
};
