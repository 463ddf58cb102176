// A group of widgets drawn together: its depth orders it among the other panels, its
// alpha multiplies the alpha of every widget and panel below it, and when clipping it
// shows (and lets the UI camera hit) only what lies inside its clip rectangle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/widgets/UiRect.h"

#include <glm/glm.hpp>

namespace engine {

class FieldReader;

class Panel final : public Behaviour {
public:
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // This panel's alpha times the alpha of every panel above it.
    float FinalAlpha() const;

    bool Clipping() const { return m_clipping; }
    void SetClipping(bool clipping) { m_clipping = clipping; }
    // The clip rectangle in the panel's own space (its object's local units).
    const glm::vec2& ClipCenter() const { return m_clipCenter; }
    const glm::vec2& ClipSize() const { return m_clipSize; }
    void SetClipRegion(const glm::vec2& center, const glm::vec2& size) {
        m_clipCenter = center;
        m_clipSize = size;
    }
    // The canvas area this panel lets through: its clip intersected with every clipping
    // panel above it (the whole canvas when none clips).
    UiRect VisibleCanvasRect() const;
    bool IsVisible(const glm::vec2& canvasPoint) const { return VisibleCanvasRect().Contains(canvasPoint); }

    // The nearest panel above this one, or null.
    Panel* ParentPanel() const;

    // "Depth", "Alpha", "Clipping", "ClipCenter" [x, y], "ClipSize" [w, h].
    void Load(const FieldReader& fields);

private:
    UiRect OwnClipCanvasRect() const;

    int m_depth = 0;
    float m_alpha = 1.0f;
    bool m_clipping = false;
    glm::vec2 m_clipCenter{0.0f};
    glm::vec2 m_clipSize{1080.0f, 1920.0f};
};

} // namespace engine
