/*
 * Refreshes the selected island's machine while the panel is shown and plays the children's tweens
 * when that state turns. A second Show or Hide in a row does nothing.
 */
#include "ui/VendingMachineLayer.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/anim/Tweener.h"
#include "engine/widgets/PartBinder.h"

namespace {

// Differs from level 0, so the label is written even for an island at that level.
constexpr int NoLevelShown = -1;

} // namespace

VendingMachineLayer::VendingMachineLayer(const engine::PartScope& layer)
    : UiSubLayer(layer.Require<engine::Transform>("")),
      m_machine(layer.At("Machine"), "ThemeLevelUpButton", NoLevelShown) {}

void VendingMachineLayer::Update() {
    if (!m_show) {
        return;
    }
    const int island = DataManager::Instance()->GetGameData()->SelectThemeId;
    // An id outside the islands is skipped and the machine keeps its last figures.
    if (island >= 0 && island < static_cast<int>(ThemeType::ThemeCount)) {
        m_machine.Update(static_cast<ThemeType>(island));
    }
}

void VendingMachineLayer::Show(float /*delayTime*/) {
    if (m_show) {
        return;
    }
    // Set before Update, which returns at once while hidden.
    m_show = true;
    PlayTweens(true);
    Update();
}

void VendingMachineLayer::Hide(float /*delayTime*/) {
    if (!m_show) {
        return;
    }
    m_show = false;
    PlayTweens(false);
}

void VendingMachineLayer::PlayTweens(bool forward) {
    for (const engine::Handle<engine::Tweener>& handle : m_tweenArray) {
        if (engine::Tweener* tween = handle.Get()) {
            tween->Play(forward);
        }
    }
}
