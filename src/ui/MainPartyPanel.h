// The base of the five panels of the party view (preview, sponsors, bet, result, score): a
// shown flag and the first tween of the panel's object, which plays forward to show it and
// backward to hide it. The party layer shows the panel of the party's state and ticks it.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class PartScope;
class Tweener;
} // namespace engine

class MainPartyPanel {
public:
    explicit MainPartyPanel(const engine::PartScope& panel);
    virtual ~MainPartyPanel() = default;
    MainPartyPanel(const MainPartyPanel&) = delete;
    MainPartyPanel& operator=(const MainPartyPanel&) = delete;

    // When hidden: shown, the tween forward and one Update.
    virtual void Show();
    // When shown: hidden and the tween backward.
    virtual void Hide();
    // Nothing while hidden.
    void Update() {
        if (m_show) {
            OnUpdate();
        }
    }

protected:
    virtual void OnUpdate() = 0;
    void PlayTween(bool forward);

    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::Tweener> m_tween;
    bool m_show = false;
};
