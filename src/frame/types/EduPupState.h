// Which pop-up screen is open over the hub. The hub controller sets it as it shows and hides
// its pop-ups; the back key closes the open one before it steps back.
#pragma once

enum class EduPupState {
    NoPop = 0,
    ShowSetting = 1,
    // 2 is a value nothing uses.
    ShowPopularity = 3,
    ShowMission = 4,
    ShowVendingMachine = 5,
};
