// One island's vending machine as the screens show it: its name, its level ("Lv.2" on
// "VendingMachineLevelBg/VendingMachineLevelLabel"), the level-up button with its price and
// the output and store bars. The vending sub-layer shows the selected island's machine with
// one, each row of the quick vending list its own island's.
#pragma once

#include "frame/types/ThemeType.h"
#include "ui/LevelUpButton.h"
#include "ui/VendingMachineNameLabel.h"
#include "ui/VendingProgressBars.h"

#include <string_view>

namespace engine {
class PartScope;
}

class VendingMachineDisplay {
public:
    // Binds "VendingMachineNameLabel", the level-up button named `levelUpButton`,
    // "ThemeOutputProgress", "ThemeStoreProgress" and the level label under the place;
    // `shownLevel` is the level the label starts as showing.
    VendingMachineDisplay(const engine::PartScope& machine, std::string_view levelUpButton, int shownLevel);

    // The level label when the island's level changed, then the name, the button and the bars.
    void Update(ThemeType island);
    // Only the level label, when the island's level changed.
    void UpdateLevel(ThemeType island);
    // The name, the button and the bars.
    void UpdateMachine(ThemeType island);

private:
    VendingMachineNameLabel m_vendingMachineNameLabel;
    LevelUpButton m_levelUpButton;
    ThemeOutPutProgress m_outputProcess;
    ThemeStoreProgress m_storeProcess;
    engine::Handle<AutoCreateDynamicLabel> m_levelLabel;
    int m_showLevel;
};
