/*
 * Works out the egg's state on each shown tick from its start time, the configured hatching hours
 * and the current time, then updates the bar, countdown, price, buttons and character card. The
 * order inside Update matters: the price is taken from the eased bar fill, and the hatch button's
 * enabled flag from that price, so each step needs the member set before it. Other members
 * remember what is on screen, so unchanged parts are skipped.
 */
#include "ui/HatchEggPanel.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/anim/Tweener.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "frame/GlobalStringConst.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/UiButtonEvent.h"

#include <algorithm>

namespace {

// The bar moves towards the hatching progress by at most this much a frame.
constexpr float FillStep = 0.05f;

} // namespace

// Only binds the parts and sets no look. Until a remembered flag first changes, the status sprite,
// the card and the buttons keep the look of the layout, so it has to agree with the members'
// defaults.
HatchEggPanel::HatchEggPanel(const engine::PartScope& panel)
    : m_baseObject(panel.Object()), m_tweener(panel.Require<engine::Tweener>("")),
      m_statusSprite(panel.Require<engine::Sprite>("Status")),
      m_characterCard(panel.Require<engine::GameObject>("CharacterCard")),
      m_characterIcon(panel.Require<engine::Sprite>("CharacterCard/Icon")),
      m_characterName(buttonparts::DynamicLabel(panel, "CharacterCard/Name")),
      m_progressSprite(panel.Require<engine::Sprite>("Progress")),
      m_timeLabel(buttonparts::DynamicLabel(panel, "Progress/Time")),
      m_noEggLabel(panel.Require<engine::GameObject>("Progress/NoEgg")),
      m_completeLabel(panel.Require<engine::GameObject>("Progress/Complete")),
      m_hatchButtonObj(panel.Require<engine::GameObject>("HatchButton")),
      m_hatchButton(panel.Require<engine::Button>("HatchButton")),
      m_hatchButtonEvent(panel.Require<UiButtonEvent>("HatchButton")),
      m_hatchCostLabel(buttonparts::DynamicLabel(panel, "HatchButton/Cost")),
      m_getCharacterButton(panel.Require<engine::GameObject>("GetCharacterButton")) {}

void HatchEggPanel::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    buttonparts::SetShown(m_baseObject, true);
    if (engine::Tweener* tween = m_tweener.Get()) {
        tween->PlayForward();
    }
}

void HatchEggPanel::Hide() {
    if (!m_show) {
        return;
    }
    // Update stops at once, so the contents stay frozen while the tween plays backwards; the
    // object itself is not switched off here.
    m_show = false;
    if (engine::Tweener* tween = m_tweener.Get()) {
        tween->PlayReverse();
    }
}

void HatchEggPanel::Update() {
    if (!m_show) {
        return;
    }
    const DataManager& data = *DataManager::Instance();
    const GameData& game = *data.GetGameData();
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    const std::int64_t total = balance.HatchEggHour * GlobalLongConst::TimeTransParaHour;
    // The clamp makes an overdue egg read as exactly 0, which is what the complete test relies on.
    // In clock units, a start of 1000, a total of 100 and a current time of 1030 leave 70.
    const std::int64_t remaining =
        std::max<std::int64_t>(game.LastGetUnhatchEggTime + total - CustomTimeManager::GetCurTime(), 0);
    // With an egg exactly one of counting and complete is true; without one both are false.
    const bool counting = game.HasUnhatchEgg && remaining > 0;
    const bool complete = game.HasUnhatchEgg && remaining == 0;

    // A total of zero or less counts as full, which avoids the division. With 70 of 100 units
    // remaining the target is 1 - 0.7 = 0.3.
    m_targetFill = total > 0 ? 1.0f - static_cast<float>(remaining) / static_cast<float>(total) : 1.0f;
    // Clamping the target to a window around the current fill eases the bar both up and down: from
    // 0 towards 0.3 it shows 0.05, then 0.10, and arrives after about six frames.
    m_curFill = std::clamp(m_targetFill, m_curFill - FillStep, m_curFill + FillStep);
    if (engine::Sprite* progress = m_progressSprite.Get()) {
        progress->SetFillAmount(m_curFill);
    }
    buttonparts::SetShown(m_noEggLabel, !game.HasUnhatchEgg);
    buttonparts::SetShown(m_completeLabel, complete);
    UpdateTime(counting ? remaining : 0);
    // The cost is asked for with the part of the bar still empty, so the price moves along with
    // the bar: a fill of 0.3 passes 0.7. Without an egg the maximum cost is shown.
    UpdateCost(game.HasUnhatchEgg ? DataBalance::Instance()->GetHatchEggCost(1.0f - m_curFill)
                                  : balance.HatchEggMaxCost);

    if (counting != m_showFullEgg) {
        m_showFullEgg = counting;
        if (engine::Sprite* status = m_statusSprite.Get()) {
            // Index 0 is the sprite while counting; having no egg and having a complete one share
            // index 1.
            status->SetSpriteName(GlobalStringConst::EggSatusSpriteName[counting ? 0 : 1]);
        }
    }
    // Coins equal to the price are enough here. UpdateCost has just refreshed m_hatchCost, so the
    // test uses the price on display.
    const bool enable = counting && data.GetRecordData()->GlobalCoinNum() >= m_hatchCost;
    if (enable != m_hatchButtonEnable) {
        m_hatchButtonEnable = enable;
        if (engine::Button* button = m_hatchButton.Get()) {
            button->SetEnabled(enable);
        }
    }
    // The card and the collect button change places with the hatch button in one step, so a change
    // never leaves hatching and collecting offered together.
    if (complete != m_showCharacterCard) {
        m_showCharacterCard = complete;
        buttonparts::SetShown(m_characterCard, complete);
        buttonparts::SetShown(m_getCharacterButton, complete);
        buttonparts::SetShown(m_hatchButtonObj, !complete);
    }
    // Runs while the egg is still counting too, so the card is already filled when it appears.
    UpdateCharacter(game.UnhatchCharacterId);
}

void HatchEggPanel::UpdateTime(std::int64_t remaining) {
    const std::int64_t seconds = remaining / GlobalLongConst::TimeTransParaSec;
    AutoCreateDynamicLabel* label = m_timeLabel.Get();
    // Comparing whole seconds avoids rebuilding the text every frame. A missing label returns
    // before the seconds are remembered, so a later tick tries again.
    if (seconds == m_shownSeconds || !label) {
        return;
    }
    m_shownSeconds = seconds;
    UiDynamicLabel& text = label->AutoCreateUiLabel();
    // 3725 seconds give 1, 2 and 5. The hours are not wrapped, so a day or more still shows in
    // full.
    text.UpdateDynamicLabel(0, static_cast<int>(seconds / 3600));
    text.UpdateDynamicLabel(1, static_cast<int>(seconds / 60 % 60));
    text.UpdateDynamicLabel(2, static_cast<int>(seconds % 60));
    text.Update();
}

void HatchEggPanel::UpdateCost(int cost) {
    if (cost == m_hatchCost) {
        return;
    }
    m_hatchCost = cost;
    if (UiButtonEvent* event = m_hatchButtonEvent.Get()) {
        // The button's event carries the price as its argument, so it has to change together with
        // the label.
        event->StateArgs = cost;
    }
    buttonparts::ShowValue(m_hatchCostLabel, cost);
}

void HatchEggPanel::UpdateCharacter(int characterId) {
    if (characterId == m_ungetCharacterId) {
        return;
    }
    m_ungetCharacterId = characterId;
    // The icon is chosen by the character's type but the name by its id, so characters of one type
    // share an icon.
    const int type = DataManager::Instance()->GetCharacterData()->GetCharacterType(characterId);
    if (engine::Sprite* icon = m_characterIcon.Get()) {
        icon->SetSpriteName(GlobalStringConst::CharacterHeadIconNameDic.at(type));
    }
    if (AutoCreateDynamicLabel* name = m_characterName.Get()) {
        UiDynamicLabel& text = name->AutoCreateUiLabel();
        text.UpdateDynamicLabel(0,
                                LocalizationManager::Instance()->CurTextBank().GetCharacterName(characterId));
        text.Update();
    }
}
