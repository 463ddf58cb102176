#include "engine/widgets/UiRegistry.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <tuple>

namespace engine {

std::uint64_t UiRegistry::Add(Widget& widget) {
    m_widgets.push_back(&widget);
    return m_nextSerial++;
}

void UiRegistry::Remove(Widget& widget) {
    if (const auto it = std::find(m_widgets.begin(), m_widgets.end(), &widget); it != m_widgets.end()) {
        *it = m_widgets.back();
        m_widgets.pop_back();
    }
}

const std::vector<Widget*>& UiRegistry::InDrawOrder() {
    m_ordered.assign(m_widgets.begin(), m_widgets.end());
    std::sort(m_ordered.begin(), m_ordered.end(), [](const Widget* a, const Widget* b) {
        const Panel* pa = a->GetPanel();
        const Panel* pb = b->GetPanel();
        return std::make_tuple(pa ? pa->Depth() : 0, a->Depth(), a->Serial()) <
               std::make_tuple(pb ? pb->Depth() : 0, b->Depth(), b->Serial());
    });
    return m_ordered;
}

} // namespace engine
