/*
 * Turns hub messages into purchases and payouts on the stored player data. A handler takes its
 * target from the stored selection or from the event's value, tests the record, and pays only
 * after the other tests have passed; the record then changes and, for islands and characters,
 * popularity grows. Handlers that differ only in how they name the island share LevelUpIsland and
 * CollectIsland. Whether the egg is hatched is not stored but worked out from a flag, a start time
 * and the current time. Register has to come first, as it binds the handlers and keeps the
 * controller that later runs the egg's routine.
 */
#include "game/flow/EduCoinActions.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/ThemeData.h"
#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "game/StateManager.h"
#include "game/flow/EduGameController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

DataManager& Store() {
    return *DataManager::Instance();
}

ThemeData& Islands() {
    return *Store().GetThemeData();
}

// The selected island; a stored selection is always an island.
ThemeType SelectedIsland() {
    return static_cast<ThemeType>(Store().GetGameData()->SelectThemeId);
}

// An island named by a button's state value or a pick: 0 to 7, else one log line.
bool IsIsland(int value, std::string_view action) {
    if (value >= 0 && value < static_cast<int>(ThemeType::ThemeCount)) {
        return true;
    }
    engine::Log::Warning(std::string("EduCoinActions: ") + std::string(action) + " for no island " +
                         std::to_string(value));
    return false;
}

// Takes the price when the coins cover it; the coins are saved with the purchase.
bool Pay(int price) {
    RecordData& records = *Store().GetRecordData();
    // A negative price is refused because subtracting it would add coins. A price equal to the
    // balance passes: with 100 coins a price of 100 leaves 0, while 101 returns false and changes
    // nothing.
    if (price < 0 || records.GlobalCoinNum() < price) {
        return false;
    }
    records.SetGlobalCoinNum(records.GlobalCoinNum() - price);
    records.Save();
    return true;
}

// The hours are cast to 64 bits before the multiplication, so the tick count is not computed in a
// narrower integer type.
std::int64_t HatchTicks() {
    return static_cast<std::int64_t>(DataBalance::Instance()->Config.HatchEggHour) *
           GlobalLongConst::TimeTransParaHour;
}

std::int64_t HatchTicksLeft() {
    const GameData& game = *Store().GetGameData();
    // Start plus duration minus now. With a start of 1000 and a duration of 500, the time 1200
    // gives 300; the time 1600 gives -100, which the next line raises to 0.
    const std::int64_t left = game.LastGetUnhatchEggTime + HatchTicks() - CustomTimeManager::GetCurTime();
    return std::max<std::int64_t>(left, 0);
}

} // namespace

void EduCoinActions::Register(EduGameController& controller) {
    // Kept because GetHatchCharacter starts its routine on the controller.
    m_controller = &controller;
    using M = MessageType;
    using A = EduCoinActions;
    // Handlers bound with a message type as well receive that message's arguments; those bound by
    // method alone take none and work from the stored selection or the egg's data.
    controller.AddEventHandler(M::EduUnlockSelectedTheme, EventHandler::Of<&A::UnlockTheme>(this));
    controller.AddEventHandler(M::EduAddSelectedThemeLevel, EventHandler::Of<&A::LevelUpTheme>(this));
    controller.AddEventHandler(M::QuickLevelUpVending,
                               EventHandler::Of<M::QuickLevelUpVending, &A::QuickLevelUpVending>(this));
    controller.AddEventHandler(M::EduAddSelectCharacterLevel,
                               EventHandler::Of<&A::AddSelectCharacterLevel>(this));
    controller.AddEventHandler(M::QuickHatch, EventHandler::Of<M::QuickHatch, &A::QuickHatch>(this));
    controller.AddEventHandler(M::GetHatchCharacter, EventHandler::Of<&A::GetHatchCharacter>(this));
    controller.AddEventHandler(M::ChangeMission, EventHandler::Of<M::ChangeMission, &A::ChangeMission>(this));
    controller.AddEventHandler(M::EduCollectSelectedThemeStore,
                               EventHandler::Of<&A::CollectThemeStore>(this));
    controller.AddEventHandler(
        M::Edu3DSelectThemeCollectCoin,
        EventHandler::Of<M::Edu3DSelectThemeCollectCoin, &A::SelectThemeCollectCoin>(this));
    controller.AddEventHandler(M::QuickCollectVending,
                               EventHandler::Of<M::QuickCollectVending, &A::QuickCollectVending>(this));
}

// Islands: an unlock only of a locked island the unlock button offers (popularity level and
// the rank below unlocked); a level-up only of an unlocked island below the top level.

void EduCoinActions::UnlockTheme() {
    const ThemeType island = SelectedIsland();
    ThemeData& islands = Islands();
    const ThemeElementData& record = islands.GetThemeElementData(island);
    // Pay takes the coins as a side effect, so it must stay the last condition: the tests stop at
    // the first failure, and an earlier Pay would charge for an unlock that a later test refuses.
    if (record.Level != ThemeElementData::LockedLevel ||
        Store().GetPopularityData()->PopularityLevel() < islands.UnlockNeedPopularityLevel(island) ||
        !islands.CheckNextRankUnlock(island) || !Pay(islands.GetUnlockPrice(island))) {
        return;
    }
    islands.UnlockTheme(island);
    PopularityData& popularity = *Store().GetPopularityData();
    popularity.ThemeUnlockAddPopularity(record.Rank);
    popularity.Save();
}

void EduCoinActions::LevelUpTheme() {
    LevelUpIsland(SelectedIsland());
}

void EduCoinActions::QuickLevelUpVending(ButtonClickEventArgs& e) {
    // The button names the island itself, so the stored selection is neither read nor changed. The
    // range test comes before the cast, which would accept any number.
    if (IsIsland(e.State, "QuickLevelUpVending")) {
        LevelUpIsland(static_cast<ThemeType>(e.State));
    }
}

void EduCoinActions::LevelUpIsland(ThemeType island) {
    ThemeData& islands = Islands();
    const ThemeElementData& record = islands.GetThemeElementData(island);
    // The price is looked up only once the level is known to lie from 1 to below MaxLevel, so
    // GetLevelUpPrice is not asked about a locked or a finished island.
    if (record.Level < 1 || record.Level >= ThemeElementData::MaxLevel ||
        !Pay(islands.GetLevelUpPrice(island))) {
        return;
    }
    islands.LevelUpTheme(island);
    PopularityData& popularity = *Store().GetPopularityData();
    popularity.ThemeLevelUpAddPopularity(record.Rank, record.Level);
    popularity.Save();
}

// Characters: only a found character below its top level.
void EduCoinActions::AddSelectCharacterLevel() {
    const int id = Store().GetGameData()->SelectCharacterId;
    CharacterData& characters = *Store().GetCharacterData();
    // The listing test comes first so that the lookups after it get an id the character data
    // knows; price and payment come last.
    if (!characters.IsCharacterListed(id) || !characters.IsCharacterFinded(id) ||
        characters.IsCharacterMaxLevel(id) || !Pay(characters.GetAddCharacterLevelPrice(id))) {
        return;
    }
    characters.AddCharacterLevel(id);
    // Fetched after AddCharacterLevel has run. The type also leads to the character's island,
    // whose rank counts towards the popularity gained.
    const CharacterTypeElementData& type = characters.GetCharacterTypeElementData(id);
    PopularityData& popularity = *Store().GetPopularityData();
    popularity.CharacterLevelUpAddPopularity(Islands().GetThemeElementData(type.ThemeType).Rank, type.Rank,
                                             type.Level);
    popularity.Save();
}

// The egg: a quick hatch of an egg still hatching, at the price of the time it has left
// (the price the panel shows is not trusted); collecting only a hatched egg.

void EduCoinActions::AddCoins(int coins) {
    RecordData& records = *Store().GetRecordData();
    // The sum is formed in 64 bits so that it cannot overflow before it is capped: with a 32-bit
    // int, 2147483600 plus 100 is stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(records.GlobalCoinNum()) + coins;
    records.SetGlobalCoinNum(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
    records.Save();
}

bool EduCoinActions::IsEggHatched() {
    // The flag is needed beside the time, since the time left can also be 0 when no egg is in.
    return Store().GetGameData()->HasUnhatchEgg && HatchTicksLeft() == 0;
}

int EduCoinActions::QuickHatchPrice() {
    const std::int64_t total = HatchTicks();
    // With 2 of 8 hours to go the share is 0.25. A configured duration of zero or less gives 0
    // instead of a division by zero.
    const float left = total > 0 ? static_cast<float>(HatchTicksLeft()) / static_cast<float>(total) : 0.0f;
    return DataBalance::Instance()->GetHatchEggCost(left);
}

void EduCoinActions::QuickHatch(ButtonClickEventArgs& /*e*/) {
    GameData& game = *Store().GetGameData();
    // An egg whose time is up is refused before Pay, so the player is not charged for one that can
    // already be collected.
    if (!game.HasUnhatchEgg || HatchTicksLeft() == 0 || !Pay(QuickHatchPrice())) {
        return;
    }
    // A start time of 0 puts the end of hatching in the past once the clock is beyond one hatching
    // time, so HatchTicksLeft gives 0. HasUnhatchEgg stays set until GetHatchCharacter collects
    // the egg.
    game.LastGetUnhatchEggTime = 0;
    Store().SaveAll();
}

void EduCoinActions::GetHatchCharacter() {
    if (!IsEggHatched()) {
        engine::Log::Warning("EduCoinActions: GetHatchCharacter with no hatched egg");
        return;
    }
    GameData& game = *Store().GetGameData();
    // With the flag cleared, a repeated message fails the test above, so one egg gives its
    // character once. UnhatchCharacterId is left in place because the routine started below still
    // reads it.
    game.HasUnhatchEgg = false;
    Store().GetCharacterData()->FindCharacter(game.UnhatchCharacterId);
    Store().SaveAll();
    m_controller->StartRoutine(DelaySelectEggCharacter(), "DelaySelectEggCharacter");
}

engine::Routine EduCoinActions::DelaySelectEggCharacter() {
    // The rest of this frame still runs with the old view and selection; both change together
    // after the wait.
    co_await engine::WaitForEndOfFrame();
    StateManager::Instance()->EduState->State = EduState::Level2;
    GameData& game = *Store().GetGameData();
    game.SelectCharacterId = game.UnhatchCharacterId;
}

// Missions: the change is paid only when the coins exceed its price; the mission record
// is saved with the coins.
void EduCoinActions::ChangeMission(ButtonClickEventArgs& e) {
    const int slots = Store().GetMissionData()->GetActivityMissionNumber();
    // Slots count from 0, so with three of them 2 is the last accepted. Payment is left to the
    // mission state and does not go through Pay.
    if (e.State < 0 || e.State >= slots) {
        engine::Log::Warning("EduCoinActions: ChangeMission for no mission slot " + std::to_string(e.State));
        return;
    }
    StateManager::Instance()->MissionState->PayReplaceMission(e.State);
}

// The vending machines: the coins waiting are credited and the machine starts again empty.

void EduCoinActions::CollectThemeStore() {
    CollectIsland(SelectedIsland());
}

void EduCoinActions::SelectThemeCollectCoin(Edu3DSelectEventArgs& e) {
    if (IsIsland(e.SelectId, "SelectThemeCollectCoin")) {
        CollectIsland(static_cast<ThemeType>(e.SelectId));
    }
}

void EduCoinActions::QuickCollectVending(ButtonClickEventArgs& e) {
    if (IsIsland(e.State, "QuickCollectVending")) {
        CollectIsland(static_cast<ThemeType>(e.State));
    }
}

void EduCoinActions::CollectIsland(ThemeType island) {
    ThemeData& islands = Islands();
    // The store must be read before CollectThemeIcon empties it; in the other order the waiting
    // coins would be lost.
    AddCoins(islands.GetCurStore(island));
    islands.CollectThemeIcon(island);
}
