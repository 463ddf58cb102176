// The enabled widgets of the running engine, kept as they enable and disable so that
// the UI renderer and the UI camera never search the world. Owned by the engine;
// widgets join and leave it themselves.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Widget;

class UiRegistry {
public:
    // Returns the widget's serial (its order of enabling).
    std::uint64_t Add(Widget& widget);
    void Remove(Widget& widget);
    const std::vector<Widget*>& Widgets() const { return m_widgets; }
    // The enabled widgets in drawing order, bottom first: by panel depth, then widget
    // depth, then order of enabling. Reuses its storage from frame to frame.
    const std::vector<Widget*>& InDrawOrder();

private:
    std::vector<Widget*> m_widgets;
    std::vector<Widget*> m_ordered;
    std::uint64_t m_nextSerial = 1;
};

} // namespace engine
