// The picture of the local ad stand-in: while its ad runs, a dim screen over every layer
// with a card showing the "Ad" title and the whole seconds left. A scene component on the
// always-active count-down root below the UI root; it reads the ad client every frame
// after the ad bridge has ticked it, and switches its picture ("Picture") on and off.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class AutoCreateDynamicLabel;

class AdCountDownPanel final : public engine::Behaviour {
public:
    // Binds the picture and its seconds label ("Picture/Seconds", a dynamic label with one
    // int slot). The picture is active in the content, so that its labels start and
    // join the language refreshes; the first LateUpdate hides it.
    void Awake() override;
    void LateUpdate() override;
    // The seconds on the card; 0 while no ad runs and the picture is hidden.
    int ShownSeconds() const { return m_shownSeconds < 0 ? 0 : m_shownSeconds; }

private:
    engine::Handle<engine::GameObject> m_screen;
    engine::Handle<AutoCreateDynamicLabel> m_secondsLabel;
    // -1 until the first LateUpdate has drawn the picture's state.
    int m_shownSeconds = -1;
};
