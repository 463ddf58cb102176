/*
 * Copies the balance asset's fields into the struct, one read per member, without checking ranges
 * or how values relate. Each string is the asset's key and must match it exactly, whatever the
 * member is called. Values are assigned as they are read, so if a read throws, the members before
 * it already hold new values.
 */
#include "data/BalanceConfig.h"

#include "data/ConfigEnumNames.h"
#include "engine/assets/FieldReader.h"

#include <span>

void BalanceConfig::Load(const engine::FieldReader& fields) {
    PartyParaMaxTime = fields.Get<int>("PartyParaMaxTime");
    PartyParaMinTime = fields.Get<int>("PartyParaMinTime");
    PartyParaTimeAdd = fields.Get<int>("PartyParaTimeAdd");
    PartyPara3 = fields.Get<int>("PartyPara3");
    PartyPara4 = fields.Get<int>("PartyPara4");
    ThemePara1 = fields.Get<float>("ThemePara1");
    ThemePara2 = fields.Get<float>("ThemePara2");
    ThemePara3 = fields.Get<float>("ThemePara3");
    ThemePara4 = fields.Get<float>("ThemePara4");
    ThemePara5 = fields.Get<float>("ThemePara5");
    CharacterPara1 = fields.Get<float>("CharacterPara1");
    CharacterPara2 = fields.Get<float>("CharacterPara2");
    CharacterPara3 = fields.Get<float>("CharacterPara3");
    CharacterPara4 = fields.Get<float>("CharacterPara4");
    CharacterPara5 = fields.Get<float>("CharacterPara5");
    // Lists are replaced whole, so loading again leaves no entries from an earlier load.
    CharacterStartMaxArray = fields.Get<std::vector<int>>("CharacterStartMaxArray");
    FirstStartCharacter = fields.Get<int>("FirstStartCharacter");
    // Only the eight islands can be the first one.
    const std::span<const std::string_view> islands(ThemeTypeNames.data(),
                                                    static_cast<std::size_t>(ThemeType::ThemeCount));
    // The name's position among the islands becomes the enum value, so ThemeTypeNames must keep
    // the order of ThemeType: the third name gives value 2.
    FirstStartThemeType = static_cast<ThemeType>(fields.GetEnum("FirstStartThemeType", islands));
    FirstFindCharacter = fields.Get<int>("FirstFindCharacter");
    FinishTutorialAchieve = fields.Get<int>("FinishTutorialAchieve");
    ShareCharacterAchieve = fields.Get<int>("ShareCharacterAchieve");
    PopularityLevelPara1 = fields.Get<int>("PopularityLevelPara1");
    PopularityLevelParaValueList = fields.Get<std::vector<int>>("PopularityLevelParaValueList");
    MissionPara1 = fields.Get<int>("MissionPara1");
    MissionPara2 = fields.Get<float>("MissionPara2");
    MissionPara3 = fields.Get<int>("MissionPara3");
    MissionPara4 = fields.Get<float>("MissionPara4");
    MissionChangePrice = fields.Get<int>("MissionChangePrice");
    RelivePrice = fields.Get<int>("RelivePrice");
    // Units differ between fields and nothing here converts them: this one is in minutes,
    // ReliveMinTime in seconds and HatchEggHour in hours.
    GiftTimeSpace = fields.Get<std::int64_t>("GiftTimeSpace");
    GiftAchieve = fields.Get<int>("GiftAchieve");
    WelfareAchieve = fields.Get<int>("WelfareAchieve");
    SharePosterAchieve = fields.Get<int>("SharePosterAchieve");
    // Max is left out of the roll, so Min 5 and Max 10 give 5 to 9, and Max has to be above Min
    // for the roll to have a value.
    SpecialBoxItem1Max = fields.Get<int>("SpecialBoxItem1Max");
    SpecialBoxItem1Min = fields.Get<int>("SpecialBoxItem1Min");
    SpecialBoxItem2Max = fields.Get<int>("SpecialBoxItem2Max");
    SpecialBoxItem2Min = fields.Get<int>("SpecialBoxItem2Min");
    // Limits are cumulative, not shares: in the default 0, 20, 26, 30, 100 the second bucket is 26
    // - 20 = 6 wide, and a roll of 25 falls into it. Changing one limit resizes the buckets on
    // both sides. An asset without the list gets the default, not the values loaded before.
    ItemRateArray = fields.GetOr<std::vector<int>>("ItemRateArray", DefaultItemRateArray);
    UfoSpaceMinDistance = fields.Get<int>("UfoSpaceMinDistance");
    UfoSpaceMaxDistance = fields.Get<int>("UfoSpaceMaxDistance");
    BigBoxMinDistance = fields.Get<int>("BigBoxMinDistance");
    ReliveMinTime = fields.Get<int>("ReliveMinTime");
    HatchEggHour = fields.Get<int>("HatchEggHour");
    HatchEggMaxCost = fields.Get<int>("HatchEggMaxCost");
}
