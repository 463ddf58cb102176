/*
 * Joins the list, the egg panel and the locked-island preview through GameData's SelectThemeId.
 * The list writes that id in its own update; the layer then reads it back to decide whether the
 * preview shows and what it draws. While hidden, the layer skips all of this.
 */
#include "ui/ThemeSelectLayer.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"

ThemeSelectLayer::ThemeSelectLayer(const engine::PartScope& layer)
    : UiSubLayer(layer.Require<engine::Transform>("")), m_themeForenoticeLayer(layer.At("Forenotice")),
      m_hatchEggLayer(layer.At("HatchEgg")), m_messagePanel(layer.At("IslandList")) {
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void ThemeSelectLayer::Update() {
    if (!m_show) {
        return;
    }
    // Goes first because it can change SelectThemeId, which is read below; otherwise the preview
    // would follow one update late.
    m_messagePanel.Update();
    m_hatchEggLayer.Update();
    const int themeId = DataManager::Instance()->GetGameData()->SelectThemeId;
    // The range test guards the element lookup. An id that is no island counts as not locked here,
    // so the preview hides.
    const bool island = themeId >= 0 && themeId < static_cast<int>(ThemeData::IslandCount);
    if (island && DataManager::Instance()->GetThemeData()->GetThemeElementData(themeId).Level <= 0) {
        m_themeForenoticeLayer.Show();
    } else {
        m_themeForenoticeLayer.Hide();
    }
    // The list is already shown at this point, so its Show only refreshes the lock marks.
    if (themeId != m_showThemeId) {
        m_showThemeId = themeId;
        m_themeForenoticeLayer.Update(themeId);
        m_hatchEggLayer.Hide();
        m_messagePanel.Show();
    }
}

void ThemeSelectLayer::Show(float /*delayTime*/) {
    // Set before the Update call below, which returns at once on a hidden layer.
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
    m_hatchEggLayer.Hide();
    m_messagePanel.Show();
    Update();
}

void ThemeSelectLayer::Hide(float /*delayTime*/) {
    if (!m_show) {
        return;
    }
    m_show = false;
    m_messagePanel.Hide();
    m_hatchEggLayer.Hide();
    m_themeForenoticeLayer.Hide();
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void ThemeSelectLayer::SelectTheme(int themeId) {
    m_messagePanel.SelectTheme(themeId);
}
