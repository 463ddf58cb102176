// The base of everything the UI draws: a rectangle of a size, centred on its object,
// with a colour and alpha and a depth inside its panel. Sprites, labels and raw images
// derive from it; tweens and animators set its alpha; the UI renderer and the UI camera
// find every enabled widget through the engine's UI registry.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/widgets/UiRect.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class FieldReader;
class Panel;
class UiRoot;

class Widget : public Behaviour {
public:
    const glm::vec2& Size() const { return m_size; }
    void SetSize(const glm::vec2& size);
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    void SetWidth(float width) { SetSize({width, m_size.y}); }
    void SetHeight(float height) { SetSize({m_size.x, height}); }

    // Colour with its alpha; the drawn alpha is also multiplied by the panels above.
    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color);
    float Alpha() const { return m_color.w; }
    void SetAlpha(float alpha);
    float FinalAlpha() const;

    // Order of drawing (and of hit testing) among the widgets of one panel: higher is on top.
    int Depth() const { return m_depth; }
    void SetDepth(int depth);

    // The nearest panel on this object or above it, or null.
    Panel* GetPanel() const;
    // The canvas this widget is on (the nearest root above it), or null.
    UiRoot* GetRoot() const;
    // Object space to canvas units.
    glm::mat4 CanvasMatrix() const;
    // The widget's rectangle on the canvas (its bounds, when the object is rotated).
    UiRect CanvasRect() const;

    // Grows whenever something that changes the widget's look changes; drawers cache by it.
    std::uint64_t Version() const { return m_version; }
    // Order of enabling, which breaks depth ties.
    std::uint64_t Serial() const { return m_serial; }

    // "Size" [w, h], "Color" [r, g, b, a], "Depth".
    void Load(const FieldReader& fields);

    // Joining and leaving the UI registry; derived widgets use OnShown / OnHidden.
    void OnEnable() final;
    void OnDisable() final;

protected:
    Widget() = default;
    void MarkChanged() { ++m_version; }
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    glm::vec2 m_size{100.0f, 100.0f};
    glm::vec4 m_color{1.0f};
    int m_depth = 0;
    std::uint64_t m_version = 1;
    std::uint64_t m_serial = 0;
};

} // namespace engine
