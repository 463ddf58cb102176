// The enabled widgets and UI hit areas of one engine, kept as they enable and
// disable so that the UI renderer and the UI camera never search the world. Owned by the
// engine; widgets and BoxCollider2D components join and leave it themselves. Both take
// their serials (order of enabling, which breaks depth ties) from one count, so that
// the hit test orders exactly as the renderer draws.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class BoxCollider2D;
class Widget;

class UiRegistry {
public:
    // Returns the widget's serial (its order of enabling).
    std::uint64_t Add(Widget& widget);
    void Remove(Widget& widget);
    const std::vector<Widget*>& Widgets() const { return m_widgets; }
    std::uint64_t Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    const std::vector<BoxCollider2D*>& Colliders() const { return m_colliders; }
    // The enabled widgets in drawing order, bottom first: by panel depth, then widget
    // depth, then order of enabling. Reuses its storage from frame to frame.
    const std::vector<Widget*>& InDrawOrder();

private:
    std::vector<Widget*> m_widgets;
    struct Keyed {
        int PanelDepth;
        int Depth;
        std::uint64_t Serial;
        Widget* Item;
    };

    std::vector<Keyed> m_keyed;
    std::vector<Widget*> m_ordered;
    std::vector<BoxCollider2D*> m_colliders;
    std::uint64_t m_nextSerial = 1;
};

} // namespace engine
