// The hub's coin actions: unlocking and levelling islands, levelling characters, hatching
// and collecting the egg, changing a mission and emptying the vending machines. A paying
// action acts only when the player can pay and the record changes as the button promised;
// its coins and what they bought are written in the same frame, so they reach the store in
// one commit. EduGameController holds one and registers its handlers on the bus.
#pragma once

#include "engine/routine/Routine.h"
#include "frame/bus/EventArgs.h"
#include "frame/types/ThemeType.h"

class EduGameController;

class EduCoinActions {
public:
    void Register(EduGameController& controller);

    // Adds coins to the player's (up to the integer limit) and saves the run records.
    static void AddCoins(int coins);
    // Whether the egg is in and its hatching time has passed (a quick hatch ends it at once).
    static bool IsEggHatched();
    // The coins a quick hatch costs now: the balance's price for the share of hatching left.
    static int QuickHatchPrice();

private:
    void UnlockTheme();
    void LevelUpTheme();
    void QuickLevelUpVending(ButtonClickEventArgs& e);
    void AddSelectCharacterLevel();
    void QuickHatch(ButtonClickEventArgs& e);
    void GetHatchCharacter();
    void ChangeMission(ButtonClickEventArgs& e);
    void CollectThemeStore();
    void SelectThemeCollectCoin(Edu3DSelectEventArgs& e);
    void QuickCollectVending(ButtonClickEventArgs& e);

    static void LevelUpIsland(ThemeType island);
    static void CollectIsland(ThemeType island);

    engine::Routine DelaySelectEggCharacter();

    EduGameController* m_controller = nullptr;
};
