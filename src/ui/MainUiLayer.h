// The main hub screen (layer 2): the always-visible bars ("MainKeepShowLayer"), the island
// list, the character list, the vending machine and the party panel ("ThemeSelectLayer",
// "CharacterSelectLayer", "VendingMachineLayer", "MainPartyLayer") and the coin burst
// ("CoinEffect"). On every change of the hub view a fixed table of view pairs decides how
// the bars look and which one panel shows. The hub controller shows it when the hub has
// loaded and hides it when a run's loading screen comes up.
#pragma once

#include "frame/types/EduState.h"
#include "ui/MainKeepShowLayer.h"
#include "ui/UiLayer.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

class CharacterSelectLayer;
class CoinBurst;
class MainPartyLayer;
class ThemeSelectLayer;
class UiBaseTexture;
class UiSubLayer;
class VendingMachineLayer;

// The four panels of the hub screen of which at most one shows.
enum class MainPanel { ThemeSelect, CharacterSelect, VendingMachine, Party, None, Unchanged };

// What one change of the hub view does to the screen. A row whose `To` is empty stands for
// every view its `From` reaches that no other row names; a row showing Unchanged leaves the
// bars and the panels as they are.
struct MainSwitchRow {
    EduState From;
    std::optional<EduState> To;
    MainKeepShowLayer::ShowTopType Top;
    bool Bottom;
    bool BottomBg;
    MainPanel Shown;
    bool HideFloats;
    bool ReturnOffer;
};

class MainUiLayer final : public UiLayer {
public:
    // The offer a return from a run may bring: the welfare float, a video ad, or nothing.
    enum class ReturnOffer { None, Welfare, Video };

    // Binds the bars, the four panels and the coin burst; the screen starts in LevelPrepare.
    explicit MainUiLayer(const UiLayerConfig& config);
    ~MainUiLayer() override;

    // When hidden: shown, the root on, one Update.
    void Show() override;
    // When shown: the bars and panels hidden, the root off, back to LevelPrepare so that the
    // next entry starts afresh.
    void Hide() override;
    // While shown: follows the hub view, ticks the bars, the panels and the coin burst.
    void Update() override;
    // Switches to the hub view `state` when it changed, then places the tutorial pointer.
    void Show(EduState state);

    // A selection made in the 3D hub: the island or character list scrolls to it.
    void SelectThemeId(int themeId);
    void SelectCharacterId(int characterId);
    // The welfare and the share floats hidden.
    void HideFloat();
    // A burst of coins out of the coin counter.
    void ShowCoinEffect();
    // Each panel by its offset: 0 or more shows it, -1 or less hides it.
    void UpdateLayerShowState(float themeSelectLayerOffset, float characterSelectLayerOffset,
                              float vendingMachineLayerOffset, float partyLayerOffset);

    // The row for a change from `from` to `to`; null when the change leaves the screen alone.
    static const MainSwitchRow* FindSwitch(EduState from, EduState to);
    // The offer for a roll of 0 to 99: below 30 the welfare float, 30 to 59 a video ad.
    static ReturnOffer ReturnOfferOf(int roll);

    EduState CurEduState() const { return m_curEduState; }
    const MainKeepShowLayer& KeepShow() const { return *m_keepShowLayer; }
    bool IsPanelShown(MainPanel panel) const;
    const CoinBurst& CoinEffect() const { return *m_coinEffect; }

private:
    void AnimateSwitch(EduState lastState, EduState curState);
    void ShowOnly(MainPanel panel);
    void DrawReturnOffer();
    void UpdateTutorial(EduState state);

    std::unique_ptr<MainKeepShowLayer> m_keepShowLayer;
    std::unique_ptr<ThemeSelectLayer> m_themeSelectLayer;
    std::unique_ptr<CharacterSelectLayer> m_characterSelectLayer;
    std::unique_ptr<VendingMachineLayer> m_vendingMachineLayer;
    std::unique_ptr<MainPartyLayer> m_partyLayer;
    // The four above in the order of MainPanel.
    std::array<UiSubLayer*, 4> m_panels{};
    std::unique_ptr<CoinBurst> m_coinEffect;
    // The icon strip of the common atlas, redrawn after the panels every frame.
    std::unique_ptr<UiBaseTexture> m_baseTexture;
    EduState m_curEduState = EduState::LevelPrepare;
};
