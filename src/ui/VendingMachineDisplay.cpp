/*
 * Carries one island's current figures from the shared theme data to the widgets of its machine.
 * The data is read anew on each update. The level is kept in m_showLevel so that its label is
 * re-texted only on a change; the name, button and bars get their values on each call, which the
 * bars need to go on sliding.
 */
#include "ui/VendingMachineDisplay.h"

#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/widgets/PartBinder.h"
#include "ui/ButtonParts.h"

namespace {

ThemeData& Islands() {
    return *DataManager::Instance()->GetThemeData();
}

} // namespace

VendingMachineDisplay::VendingMachineDisplay(const engine::PartScope& machine, std::string_view levelUpButton,
                                             int shownLevel)
    : m_vendingMachineNameLabel(machine.At("VendingMachineNameLabel")),
      m_levelUpButton(machine.At(levelUpButton)), m_outputProcess(machine.At("ThemeOutputProgress")),
      m_storeProcess(machine.At("ThemeStoreProgress")),
      m_levelLabel(buttonparts::DynamicLabel(machine, "VendingMachineLevelBg/VendingMachineLevelLabel")),
      m_showLevel(shownLevel) {}

void VendingMachineDisplay::Update(ThemeType island) {
    UpdateLevel(island);
    UpdateMachine(island);
}

void VendingMachineDisplay::UpdateLevel(ThemeType island) {
    const int level = Islands().GetThemeElementData(island).Level;
    // With a start value of 0 an island at level 0 leaves the label untouched; with -1 the first
    // call writes it too.
    if (level != m_showLevel) {
        m_showLevel = level;
        buttonparts::ShowValue(m_levelLabel, level);
    }
}

void VendingMachineDisplay::UpdateMachine(ThemeType island) {
    const ThemeData& islands = Islands();
    m_vendingMachineNameLabel.Update(static_cast<int>(island));
    m_levelUpButton.Update(islands.GetLevelUpPrice(island), islands.MaxLevel(island));
    m_outputProcess.Update(islands.GetCurGainSpeed(island), islands.GetCurLevel(island),
                           islands.GetMaxLevel(island));
    m_storeProcess.Update(islands.GetCurMaxStore(island), islands.GetCurStore(island));
}
