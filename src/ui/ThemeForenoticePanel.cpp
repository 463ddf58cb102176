/*
 * Keeps two separate states, the island last drawn and whether the panel is shown. Update hands a
 * new id to the picture and both condition lines. Show and Hide play one tween forward or in
 * reverse and ignore repeated calls, so the owner can call them on every update.
 */
#include "ui/ThemeForenoticePanel.h"

#include "engine/anim/Tweener.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"

namespace {

// Null when the sprite or its atlas is missing; the panel then goes without a picture while its
// conditions still update.
std::unique_ptr<ThemeForenoticeTexture> PictureOf(const engine::PartScope& panel) {
    const engine::Sprite* picture = panel.Require<engine::Sprite>("Picture");
    if (!picture) {
        return nullptr;
    }
    if (!picture->GetAtlas()) {
        panel.Fault("Picture", "has a sprite without an atlas");
        return nullptr;
    }
    return std::make_unique<ThemeForenoticeTexture>(picture->GetAtlas());
}

} // namespace

ThemeForenoticePanel::ThemeForenoticePanel(const engine::PartScope& panel)
    : m_tweener(panel.Require<engine::Tweener>("")), m_showThemeTexture(PictureOf(panel)),
      m_unlockConditionLabel1(panel.At("Condition1")), m_unlockConditionLabel2(panel.At("Condition2")) {}

void ThemeForenoticePanel::Update(int themeId) {
    if ((themeId < 0 && !m_show) || themeId == m_themeId) {
        return;
    }
    // A negative id that arrives while shown is remembered but draws nothing, so the old content
    // stays. Going from 3 to -1 and back to 3 therefore redraws island 3.
    m_themeId = themeId;
    if (themeId < 0) {
        return;
    }
    if (m_showThemeTexture) {
        m_showThemeTexture->Update(themeId);
    }
    m_unlockConditionLabel1.Update(themeId);
    m_unlockConditionLabel2.Update(themeId);
}

void ThemeForenoticePanel::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::Tweener* tween = m_tweener.Get()) {
        tween->PlayForward();
    }
}

void ThemeForenoticePanel::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    if (engine::Tweener* tween = m_tweener.Get()) {
        tween->PlayReverse();
    }
}
