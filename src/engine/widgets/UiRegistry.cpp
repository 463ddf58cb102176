/*
 * Keeps unordered lists of the enabled widgets and colliders, and sorts the widgets afresh on each
 * InDrawOrder call, so depth changes need no notice to the registry.
 */
#include "engine/widgets/UiRegistry.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    // The last entry fills the gap, which spares shifting the rest but loses the list's order; an
    // absent item is ignored.
    if (const auto it = std::find(list.begin(), list.end(), item); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

} // namespace

std::uint64_t UiRegistry::Add(Widget& widget) {
    m_widgets.push_back(&widget);
    return m_nextSerial++;
}

void UiRegistry::Remove(Widget& widget) {
    SwapRemove(m_widgets, &widget);
}

std::uint64_t UiRegistry::Add(BoxCollider2D& collider) {
    m_colliders.push_back(&collider);
    return m_nextSerial++;
}

void UiRegistry::Remove(BoxCollider2D& collider) {
    SwapRemove(m_colliders, &collider);
}

// Each widget's key is taken once (finding its panel walks up the hierarchy), then sorted.
const std::vector<Widget*>& UiRegistry::InDrawOrder() {
    m_keyed.clear();
    for (Widget* widget : m_widgets) {
        // A widget with no panel sorts as if its panel had depth 0.
        const Panel* panel = widget->GetPanel();
        m_keyed.push_back({panel ? panel->Depth() : 0, widget->Depth(), widget->Serial(), widget});
    }
    // Panel depth outranks widget depth: panel 1, widget 0 draws above panel 0, widget 50. Serials
    // are unique, so equal depths cannot swap places between frames.
    std::sort(m_keyed.begin(), m_keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.PanelDepth, a.Depth, a.Serial) < std::tie(b.PanelDepth, b.Depth, b.Serial);
    });
    m_ordered.clear();
    for (const Keyed& keyed : m_keyed) {
        m_ordered.push_back(keyed.Item);
    }
    return m_ordered;
}

} // namespace engine
