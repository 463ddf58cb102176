#include "ui/MainPartyPanel.h"

#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"

MainPartyPanel::MainPartyPanel(const engine::PartScope& panel)
    : m_baseObject(panel.Require<engine::GameObject>("")), m_tween(panel.Require<engine::Tweener>("")) {}

// The party layer asks for its panel every frame; only the first ask ticks it, so that a
// shown panel ticks once a frame.
void MainPartyPanel::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    PlayTween(true);
    Update();
}

void MainPartyPanel::Hide() {
    if (m_show) {
        m_show = false;
        PlayTween(false);
    }
}

void MainPartyPanel::PlayTween(bool forward) {
    if (engine::Tweener* tween = m_tween.Get()) {
        tween->Play(forward);
    }
}
