// The fixed string tables that the whole game shares: names of enumeration values
// (engine tags, pool names, clip ids), asset paths, sprite names, label and record keys,
// ad tags, and the table that turns a pressed button's name into a message.
#pragma once

#include "frame/bus/MessageType.h"
#include "frame/types/AdPoint.h"
#include "frame/types/AudioType.h"
#include "frame/types/CharacterDeadType.h"
#include "frame/types/LevelLayerType.h"
#include "frame/types/ObjectType.h"
#include "frame/types/RecordDataType.h"
#include "frame/types/TagType.h"
#include "frame/types/UiStaticLabelTextType.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Holds the tables in two forms. The arrays are constexpr, so they are ready before any code runs,
// and their position is the enumeration value. The maps are inline const and are built once during
// static initialisation, some from a literal list and some by the private Build functions. A
// static object whose initialiser reads a map should be defined below an include of this header,
// which orders it after the map. The maps being const, operator[] is not available: use find, or
// at, which throws for a missing key.
class GlobalStringConst {
    // Turns AdTags round, from tag to ad point, by walking the points from 0 up to but not
    // including StartMenu. A placement inserted before StartMenu is therefore picked up without a
    // change to the function, while one added behind it is not reached. The three Build functions
    // are declared above the maps because the initialiser of a static member sees only the names
    // declared before it. The std::less<> comparator lets a string_view or a literal be looked up
    // without making a std::string first.
    static std::map<std::string, AdPoint, std::less<>> BuildAdTagsIndexDic();
    // Joins two kinds of key in one map. Type ids 0 to 74 get the name that
    // Util::GetCharacterHeadName returns, and each theme t below ThemeCount gets the key -1 - t.
    // The extra 1 keeps theme 0 apart from character 0: character 3 is found under 3, the
    // unidentified character of theme 3 under -4, and -1 - (-4) gives the theme back. The last id
    // is a constant inside the function, so a character type 75 has no entry until that constant
    // is raised. It runs during static initialisation, so GetCharacterHeadName must not need
    // anything that is set up later.
    static std::map<int, std::string> BuildCharacterHeadIconNameDic();
    // Turns TagTypeStr round, from name to tag, and leaves out BoxItem. The two directions are
    // therefore not exact inverses: GetString(TagType::BoxItem) has a name to return, but
    // searching the map for that name finds nothing. emplace keeps the first entry of a repeated
    // key, so if two tags were ever given the same name, the one with the lower value would win.
    // Iterating over the result goes by name, not by tag value.
    static std::map<std::string, TagType, std::less<>> BuildTagDic();

public:
    // Names of the enumeration values, indexed by value; the count members have none.
    static constexpr std::array<std::string_view, 6> ObjectTypeStr = {"Landforms", "Obstacle", "Decorate",
                                                                      "Item",      "Effect",   "Character"};
    // The position is the only link between a name and its value: value 3 reads "CenterGround" and
    // value 10 reads "MixObstacle". The size is checked below the class, but the order is not, so
    // exchanging two enumerators in LevelLayerType without exchanging the names here still
    // compiles and gives both layers the wrong name.
    static constexpr std::array<std::string_view, 11> LevelLayerTypeStr = {
        "NearbyView", "BelowWater", "AboveWater",        "CenterGround",       "LeftGround", "RightGround",
        "Cloud",      "Weather",    "LeftWaterDecorate", "RightWaterDecorate", "MixObstacle"};
    // The size comes from TagTypeCount rather than from a written number. One name too many stops
    // the build, but one too few compiles and leaves empty names at the end, so a new tag needs
    // its name added in the same change and at the same position. The list looks alphabetical but
    // is not quite: "CharacterMainController" stands before "CharacterController", "Mammoth"
    // before "Magma", and "WaterBelow" before "Water". Sorting it would move names away from their
    // values; counting from 0, "Ground" is at 16 and "Untagged" at 45.
    static constexpr std::array<std::string_view, TagTypeCount> TagTypeStr = {
        "BigBuffItem",
        "BoxItem",
        "Bull",
        "Bullet",
        "Character",
        "CharacterCageFinded",
        "CharacterCageUnfinded",
        "CharacterMainController",
        "CharacterController",
        "Chomper",
        "Crab",
        "DecorateUfo",
        "DinoRock",
        "EasterEggTree",
        "Effect",
        "GoldBoxItem",
        "Ground",
        "GroundEdge",
        "Item",
        "ItemBody",
        "Landform",
        "Mammoth",
        "Magma",
        "Meat",
        "Meteor",
        "MonkeyBuffCollider",
        "MonkeyBuffItem",
        "NearTrigger",
        "Obstacle",
        "RockS",
        "RockM",
        "RockL",
        "RockX",
        "Shark",
        "Skeletons",
        "SkeletonsBody",
        "SpecialItem",
        "SpecialItemBomb",
        "SpecialItemBullet",
        "Tomb",
        "Tree",
        "TreeBody",
        "Ufo",
        "UfoBody",
        "UfoItem",
        "Untagged",
        "Volcano",
        "WaterBelow",
        "WaterHole",
        "Water",
        "WaterEdge",
    };
    // Counting from 0, "CharacterStart" is at 5, "UIButton" at 11 and "GameCandy" at 12. A new
    // clip type has to be inserted at the same place here as in AudioType. If it were placed at
    // position 5 in the enumeration but at the end of this list, both sizes would still agree and
    // the build would pass, yet every type from 5 on would read the name of its neighbour.
    static constexpr std::array<std::string_view, 13> AudioTypeStr = {
        "UIMain",         "GameMain",     "GameStop",      "GameOver",          "Environment",
        "CharacterStart", "CharacterRun", "CharacterDrop", "CharacterHitStone", "CharacterVoice",
        "GameEdu",        "UIButton",     "GameCandy"};

    // The folder of the themed rock models, indexed by theme value.
    static constexpr std::array<std::string_view, 14> RockPath = {
        "Prefab/Obstacle/rock/bingchuan_xuedi_rock/", "Prefab/Obstacle/rock/normal_rock/",
        "Prefab/Obstacle/rock/normal_rock/",          "Prefab/Obstacle/rock/normal_rock/",
        "Prefab/Obstacle/rock/bingchuan_xuedi_rock/", "Prefab/Obstacle/rock/normal_rock/",
        "Prefab/Obstacle/rock/haibian_rock/",         "Prefab/Obstacle/rock/huoshan_rock/",
        "Prefab/Obstacle/rock/candy_rock/",           "Prefab/Obstacle/rock/candy_rock/",
        "Prefab/Obstacle/rock/shenhua_rock/",         "Prefab/Obstacle/rock/haidi_rock/",
        "Prefab/Obstacle/rock/xuexiao_rock/",         "Prefab/Obstacle/rock/xuexiao_rock/",
    };

    // The music and sound switch buttons: index 0 while the switch is on, 1 while off.
    static constexpr std::array<std::string_view, 2> SwitchButtonIconName = {"button_big_1",
                                                                             "button_middle_4"};
    // The egg-hatching panel: index 0 while the egg is shown full.
    static constexpr std::array<std::string_view, 2> EggSatusSpriteName = {"egg_before", "egg_after"};
    // The death reasons of the character-death analytics event, indexed by CharacterDeadType.
    static constexpr std::array<std::string_view, 13> DeadType = {
        "ColliderRock",    "ColliderCrab",  "ColliderChomper",  "ColliderBull",
        "ColliderMammoth", "ColliderShark", "ColliderSkeleton", "ColliderMagma",
        "ColliderMeteor",  "DropSea",       "DropWater",        "Save",
        "Squeeze"};
    // The ad placements, indexed by AdPoint.
    static constexpr std::array<std::string_view, 9> AdTags = {
        "homepagegift", "welfare",         "sponsor",         "resurgence", "doubleup",
        "specialbox",   "specialbox_copy", "resurgence_copy", "start_menu"};
    // A finished placement's tag back to its ad point; "start_menu" has no entry.
    static inline const std::map<std::string, AdPoint, std::less<>> AdTagsIndexDic = BuildAdTagsIndexDic();

    // The message posted when the button of that object name is pressed.
    static inline const std::map<std::string, MessageType, std::less<>> ButtonMessageDic = {
        {"CharacterButton", MessageType::ShowStartCharacter},
        {"PopularityButton", MessageType::ShowPopularity},
        {"SettingButton", MessageType::ShowSetting},
        {"MissionButton", MessageType::ShowMission},
        {"NewIslandButton", MessageType::GoNewIsland},
        {"CommunityButton", MessageType::ShowCommunity},
        {"ResumeButton", MessageType::GameResume},
        {"ReplayButton", MessageType::GameRestart},
        {"QuitButton", MessageType::ToEduGame},
        {"ReliveSkipButton", MessageType::GameReliveSkip},
        {"AdReliveButton", MessageType::GameAdRelive},
        {"CoinReliveButton", MessageType::GameCoinRelive},
        {"FreeReliveButton", MessageType::FreeRelive},
        {"PauseButton", MessageType::GamePause},
        {"RecordButton", MessageType::RecordSwitch},
        {"BackHomeButton", MessageType::ToEduGame},
        {"PlayButton", MessageType::ToRunGame},
        {"ShareButton", MessageType::ShareGame},
        {"HandleChangeButton", MessageType::HandleSwitch},
        {"ShareRecordButton", MessageType::ShowRecord},
        {"StartButton", MessageType::ToRunGame},
        {"BackButton", MessageType::EduGameLevelMinus},
        {"SelectButton", MessageType::EduSelect},
        {"ThemeLevelUpButton", MessageType::EduAddSelectedThemeLevel},
        {"ThemeUnlockButton", MessageType::EduUnlockSelectedTheme},
        {"CollectThemeStoreButton", MessageType::EduCollectSelectedThemeStore},
        {"CharacterLevelUpButton", MessageType::EduAddSelectCharacterLevel},
        {"PartyButton", MessageType::EduPartyPreview},
        {"PartyOpenButton", MessageType::EduPartyPrepare},
        {"PartyStartButton", MessageType::EduPartyStart},
        {"PartyCloseButton", MessageType::EduPartyClose},
        {"GuessButton", MessageType::EduPartyGuess},
        {"GuessSkipButton", MessageType::EduPartyGuessSkip},
        {"ReceiveButton", MessageType::EduPartyClose},
        {"BuyButton", MessageType::EduPartyBuyCharacter},
        {"SettingCloseButton", MessageType::HideSetting},
        {"MusicButton", MessageType::MusicSwitch},
        {"SoundButton", MessageType::SoundSwitch},
        {"QualityButton", MessageType::QualitySwitch},
        {"LanguageButton", MessageType::LanguageSwitch},
        {"ConnectButton", MessageType::ConnectUs},
        {"GameCenterButton", MessageType::ShowGameCenter},
        {"PopularityCloseButton", MessageType::HidePopularity},
        {"MissionCloseButton", MessageType::HideMission},
        {"MissionChangeButton", MessageType::ChangeMission},
        {"ShareCloseButton", MessageType::ShareFloatClose},
        {"SharePosterButton", MessageType::SharePoster},
        {"WelfareCloseButton", MessageType::WelfareFloatClose},
        {"GifButton", MessageType::WatchAd},
        {"WatchAdButton", MessageType::WatchAd},
        {"TwiceIconButton", MessageType::WatchAd},
        {"WatchAdSkipButton", MessageType::WatchScoreTwiceCoinAdFail},
        {"OpenSpecialBoxSkipButton", MessageType::WatchSpecialBoxAdFail},
        {"SharePauseClosedButton", MessageType::GameHidePauseLayer},
        {"ShareCharacterButton", MessageType::ShareCharacter},
        {"ScoreGameButton", MessageType::ScoreGame},
        {"HatchButton", MessageType::QuickHatch},
        {"GetCharacterButton", MessageType::GetHatchCharacter},
        {"BackGameButton", MessageType::RealStartGame},
        {"QuickVendingButton", MessageType::ShowQuickVendingLayer},
        {"VendingMachineCloseButton", MessageType::HideQuickVendingLayer},
        {"QCollectThemeStoreButton", MessageType::QuickCollectVending},
        {"QThemeLevelUpButton", MessageType::QuickLevelUpVending},
        {"AchievementButton", MessageType::ShowAchievementUI},
        {"RankButton", MessageType::ShowRankUI},
    };

    // Character type id to head-icon sprite: 0 to 74 padded to three digits ("007"); the
    // not yet identified character of theme t (id -1 - t) to the theme's digit ("0" to "7").
    static inline const std::map<int, std::string> CharacterHeadIconNameDic = BuildCharacterHeadIconNameDic();
    // Sponsor icons of the party screen: a rank, or the rank plus 100 for its second look.
    static inline const std::map<int, std::string> AdIconNameDic = {
        {0, "000"},   {1, "001"},   {2, "002"},   {3, "003"},   {4, "004"},   {5, "005"},
        {6, "006"},   {7, "007"},   {8, "099"},   {100, "100"}, {101, "101"}, {102, "102"},
        {103, "103"}, {104, "104"}, {105, "105"}, {106, "106"}, {107, "107"}, {108, "199"}};

    // The key a static label carries to the common text it shows; "ShareGame" and "Share" share one.
    static inline const std::map<std::string, UiStaticLabelTextType, std::less<>> StaticLabelTextDic = {
        {"Null", UiStaticLabelTextType::Null},
        {"Select", UiStaticLabelTextType::Select},
        {"Back", UiStaticLabelTextType::Back},
        {"BuildIsland", UiStaticLabelTextType::BuildIsland},
        {"UnlockGarage", UiStaticLabelTextType::UnlockGarage},
        {"Ad", UiStaticLabelTextType::Ad},
        {"TUC1F", UiStaticLabelTextType::ThemeUnlockCondition1Front},
        {"TUC1E", UiStaticLabelTextType::ThemeUnlockCondition1End},
        {"TUC2F", UiStaticLabelTextType::ThemeUnlockCondition2Front},
        {"TUC2E", UiStaticLabelTextType::ThemeUnlockCondition2End},
        {"TL", UiStaticLabelTextType::ThemeLock},
        {"TS1", UiStaticLabelTextType::ThemeState1},
        {"TS2", UiStaticLabelTextType::ThemeState2},
        {"TS3", UiStaticLabelTextType::ThemeState3},
        {"CS1", UiStaticLabelTextType::CharacterState1},
        {"CS2", UiStaticLabelTextType::CharacterState2},
        {"ABP1", UiStaticLabelTextType::AbilityProcess1},
        {"ABP2", UiStaticLabelTextType::AbilityProcess2},
        {"Level", UiStaticLabelTextType::Level},
        {"LevelMax", UiStaticLabelTextType::LevelMax},
        {"Lost", UiStaticLabelTextType::Lost},
        {"TO", UiStaticLabelTextType::ThemeOutput},
        {"TS", UiStaticLabelTextType::ThemeStore},
        {"TOP1", UiStaticLabelTextType::ThemeOutputProcess1},
        {"TOP2", UiStaticLabelTextType::ThemeOutputProcess2},
        {"TSP1", UiStaticLabelTextType::ThemeStoreProgress1},
        {"TSP2", UiStaticLabelTextType::ThemeStoreProgress2},
        {"TSP3", UiStaticLabelTextType::ThemeStoreProgress3},
        {"Collect", UiStaticLabelTextType::Collect},
        {"Setting", UiStaticLabelTextType::Setting},
        {"Rank", UiStaticLabelTextType::Rank},
        {"Achieve", UiStaticLabelTextType::Achieve},
        {"About", UiStaticLabelTextType::About},
        {"More", UiStaticLabelTextType::More},
        {"Language", UiStaticLabelTextType::Language},
        {"Quality", UiStaticLabelTextType::Quality},
        {"Music", UiStaticLabelTextType::Music},
        {"Sound", UiStaticLabelTextType::Sound},
        {"GameCenter", UiStaticLabelTextType::GameCenter},
        {"High", UiStaticLabelTextType::High},
        {"Middle", UiStaticLabelTextType::Middle},
        {"Low", UiStaticLabelTextType::Low},
        {"Open", UiStaticLabelTextType::Open},
        {"Close", UiStaticLabelTextType::Close},
        {"Store", UiStaticLabelTextType::Store},
        {"Money", UiStaticLabelTextType::Money},
        {"Own", UiStaticLabelTextType::Own},
        {"Receive", UiStaticLabelTextType::Receive},
        {"PopularityTitle", UiStaticLabelTextType::PopularityTitle},
        {"AP1", UiStaticLabelTextType::AddPopulation1},
        {"AP2", UiStaticLabelTextType::AddPopulation2},
        {"AP3", UiStaticLabelTextType::AddPopulation3},
        {"AP4", UiStaticLabelTextType::AddPopulation4},
        {"AP5", UiStaticLabelTextType::AddPopulation5},
        {"AP6", UiStaticLabelTextType::AddPopulation6},
        {"Mission", UiStaticLabelTextType::Mission},
        {"Change", UiStaticLabelTextType::Change},
        {"AddIcon", UiStaticLabelTextType::AddIcon},
        {"Meter", UiStaticLabelTextType::Meter},
        {"Pause", UiStaticLabelTextType::Pause},
        {"KeepGame", UiStaticLabelTextType::KeepGame},
        {"Handle", UiStaticLabelTextType::Handle},
        {"Relive", UiStaticLabelTextType::Relive},
        {"Replay", UiStaticLabelTextType::Replay},
        {"Best", UiStaticLabelTextType::Best},
        {"ShareGame", UiStaticLabelTextType::ShareGame},
        {"ScoreGame", UiStaticLabelTextType::ScoreGame},
        {"Share", UiStaticLabelTextType::ShareGame},
        {"World", UiStaticLabelTextType::World},
        {"SWA1", UiStaticLabelTextType::ScoreWatchAd1},
        {"SWA2", UiStaticLabelTextType::ScoreWatchAd2},
        {"PartyTitle1", UiStaticLabelTextType::PartyTitle1},
        {"PartyTitle2", UiStaticLabelTextType::PartyTitle2},
        {"PartyDes1", UiStaticLabelTextType::PartyDescribe1},
        {"PartyDes2", UiStaticLabelTextType::PartyDescribe2},
        {"PartyDes3", UiStaticLabelTextType::PartyDescribe3},
        {"PartyOpen", UiStaticLabelTextType::PartyOpen},
        {"PartyStart", UiStaticLabelTextType::PartyStart},
        {"Support", UiStaticLabelTextType::Support},
        {"WAGC1", UiStaticLabelTextType::WatchAdGainCoin1},
        {"WAGC2", UiStaticLabelTextType::WatchAdGainCoin2},
        {"GuessGainCoin1", UiStaticLabelTextType::GuessGainCoin1},
        {"GuessGainCoin2", UiStaticLabelTextType::GuessGainCoin2},
        {"GuessGainDino1", UiStaticLabelTextType::GuessGainDino1},
        {"GuessGainDino2", UiStaticLabelTextType::GuessGainDino2},
        {"Second", UiStaticLabelTextType::Second},
        {"Minute", UiStaticLabelTextType::Minute},
        {"Hour", UiStaticLabelTextType::Hour},
        {"PartyResultDescribe", UiStaticLabelTextType::PartyResultDescribe},
        {"Gain", UiStaticLabelTextType::Gain},
        {"GuessSuccess", UiStaticLabelTextType::GuessSuccess},
        {"GuessFail", UiStaticLabelTextType::GuessFail},
        {"CharacterUnlock", UiStaticLabelTextType::CharacterUnlock},
        {"ShareRecord", UiStaticLabelTextType::ShareRecord},
        {"Free", UiStaticLabelTextType::Free},
        {"Get", UiStaticLabelTextType::Get},
        {"Giveup", UiStaticLabelTextType::Giveup},
        {"ShareGain", UiStaticLabelTextType::ShareGain},
        {"WelfareDes", UiStaticLabelTextType::WelfareDes},
        {"TwichIconTitle", UiStaticLabelTextType::TwichIconTitle},
        {"TwichIconDescribe1", UiStaticLabelTextType::TwichIconDescribe1},
        {"TwichIconDescribe2", UiStaticLabelTextType::TwichIconDescribe2},
        {"LoginTip", UiStaticLabelTextType::LoginTip},
        {"Login", UiStaticLabelTextType::Login},
        {"VisitorLogin", UiStaticLabelTextType::VisitorLogin},
        {"OpenBoxTitle", UiStaticLabelTextType::OpenBoxTitle},
        {"Recording", UiStaticLabelTextType::Recording},
        {"SPT1", UiStaticLabelTextType::SharePauseTipLabel1},
        {"SPT2", UiStaticLabelTextType::SharePauseTipLabel2},
        {"SPT3", UiStaticLabelTextType::SharePauseTipLabel3},
        {"MDL1", UiStaticLabelTextType::MissionDesLabel1},
        {"MDL2", UiStaticLabelTextType::MissionDesLabel2},
        {"MDL3", UiStaticLabelTextType::MissionDesLabel3},
        {"FirstScoreTitle", UiStaticLabelTextType::FirstScoreTitle},
        {"Continue", UiStaticLabelTextType::Continue},
        {"NoFinishMission", UiStaticLabelTextType::NoFinishMission},
        {"StartGame", UiStaticLabelTextType::StartGame},
        {"MissionProgress", UiStaticLabelTextType::MissionProgress},
        {"Detail", UiStaticLabelTextType::Detail},
        {"GuessGainCoin", UiStaticLabelTextType::GuessGainCoin},
        {"GuessGainDino", UiStaticLabelTextType::GuessGainDino},
        {"Skip", UiStaticLabelTextType::Skip},
        {"PartyTime1", UiStaticLabelTextType::PartyTime1},
        {"PartyTime2", UiStaticLabelTextType::PartyTime2},
        {"PartyTime3", UiStaticLabelTextType::PartyTime3},
        {"HatchEgg", UiStaticLabelTextType::HatchEgg},
        {"QuickHatch", UiStaticLabelTextType::QuickHatch},
        {"HatchLeft", UiStaticLabelTextType::HatchLeft},
        {"NoEgg", UiStaticLabelTextType::NoEgg},
        {"Finish", UiStaticLabelTextType::Finish},
        {"VendingMachine", UiStaticLabelTextType::VendingMachine},
        {"Levelup", UiStaticLabelTextType::Levelup},
        {"Achievement", UiStaticLabelTextType::Achievement},
        {"Ranking", UiStaticLabelTextType::Ranking},
    };

    // The name of every run-record slot to the slot.
    static inline const std::map<std::string, RecordDataType, std::less<>> RecordDataTypeDic = {
        {"NotUsed", RecordDataType::NotUsed},
        {"GlobalReliveNum", RecordDataType::GlobalReliveNum},
        {"GlobalDeadTime", RecordDataType::GlobalDeadTime},
        {"SingleMostDistance", RecordDataType::SingleMostDistance},
        {"CurBreakRecord", RecordDataType::CurBreakRecord},
        {"CurCharacterListDistanceList", RecordDataType::CurCharacterListDistanceList},
        {"CurCharacterListTimeList", RecordDataType::CurCharacterListTimeList},
        {"CurCharacterListMostDistanceList", RecordDataType::CurCharacterListMostDistanceList},
        {"CurCharacterListMostTimeList", RecordDataType::CurCharacterListMostTimeList},
        {"GlobalCoinNum", RecordDataType::GlobalCoinNum},
        {"GlobalDistance", RecordDataType::GlobalDistance},
        {"GlobalThemeRunDistanceList", RecordDataType::GlobalThemeRunDistanceList},
        {"GlobalCharacterRunDistanceList", RecordDataType::GlobalCharacterRunDistanceList},
        {"GlobalRunTime", RecordDataType::GlobalRunTime},
        {"GlobalThemeRunTimeList", RecordDataType::GlobalThemeRunTimeList},
        {"GlobalCharacterRunTimeList", RecordDataType::GlobalCharacterRunTimeList},
        {"GlobalSaveCharacterNum", RecordDataType::GlobalSaveCharacterNum},
        {"GlobalUseCharacterNum", RecordDataType::GlobalUseCharacterNum},
        {"GlobalUseCharacterNumList", RecordDataType::GlobalUseCharacterNumList},
        {"GlobalCastSkillNum", RecordDataType::GlobalCastSkillNum},
        {"GlobalCastSkillNumList", RecordDataType::GlobalCastSkillNumList},
        {"GlobalUseRockNum", RecordDataType::GlobalUseRockNum},
        {"GlobalColliderObjectNumList", RecordDataType::GlobalColliderObjectNumList},
        {"GlobalCrossObjectNumList", RecordDataType::GlobalCrossObjectNumList},
        {"GlobalColliderObjectDeadNumList", RecordDataType::GlobalColliderObjectDeadNumList},
        {"GlobalDropWaterNum", RecordDataType::GlobalDropWaterNum},
        {"GlobalCollectSkillElement", RecordDataType::GlobalCollectSkillElement},
        {"GlobalCollectItemNum", RecordDataType::GlobalCollectItemNum},
        {"GlobalCastItemNum", RecordDataType::GlobalCastItemNum},
        {"GlobalClickNewCharacterNum", RecordDataType::GlobalClickNewCharacterNum},
        {"CurCoinNum", RecordDataType::CurCoinNum},
        {"CurDistance", RecordDataType::CurDistance},
        {"CurThemeRunDistanceList", RecordDataType::CurThemeRunDistanceList},
        {"CurCharacterRunDistanceList", RecordDataType::CurCharacterRunDistanceList},
        {"CurRunTime", RecordDataType::CurRunTime},
        {"CurThemeRunTimeList", RecordDataType::CurThemeRunTimeList},
        {"CurCharacterRunTimeList", RecordDataType::CurCharacterRunTimeList},
        {"CurSaveCharacterNum", RecordDataType::CurSaveCharacterNum},
        {"CurUseCharacterNum", RecordDataType::CurUseCharacterNum},
        {"CurUseCharacterNumList", RecordDataType::CurUseCharacterNumList},
        {"CurCastSkillNum", RecordDataType::CurCastSkillNum},
        {"CurCastSkillNumList", RecordDataType::CurCastSkillNumList},
        {"CurUseRockNum", RecordDataType::CurUseRockNum},
        {"CurColliderObjectNumList", RecordDataType::CurColliderObjectNumList},
        {"CurCrossObjectNumList", RecordDataType::CurCrossObjectNumList},
        {"CurColliderObjectDeadNumList", RecordDataType::CurColliderObjectDeadNumList},
        {"CurDropWaterNum", RecordDataType::CurDropWaterNum},
        {"CurCollectSkillElement", RecordDataType::CurCollectSkillElement},
        {"CurCollectItemNum", RecordDataType::CurCollectItemNum},
        {"CurCastItemNum", RecordDataType::CurCastItemNum},
        {"CurClickNewCharacterNum", RecordDataType::CurClickNewCharacterNum},
    };

    // Tables kept with the others that no part of the game reads.
    static inline const std::map<std::string, TagType, std::less<>> TagDic = BuildTagDic();
    static constexpr std::array<std::string_view, 2> UnlockIconName = {"unlock", "unlock_unenable"};
    static constexpr std::array<std::string_view, 2> ShareSpriteName = {"gamelogo1", "gamelogo2"};
    static constexpr std::array<std::string_view, 2> LogoSpriteName = {"gamelogo1", "gamelogo2"};
    static constexpr std::array<std::string_view, 2> RecordButtonSpriteName = {"record_prepare",
                                                                               "record_run"};

    // The name of a value; a value outside its table throws std::out_of_range.
    static std::string_view GetString(ObjectType type) { return ObjectTypeStr.at(Index(type)); }
    // The overload is chosen at compile time from the argument's type, so a layer kept as a plain
    // int must be cast back to LevelLayerType before the call. The same number means different
    // things in different tables: 3 is "CenterGround" here, "Item" for an ObjectType and "Bullet"
    // for a TagType. Passing the count member is an error that at() catches, since
    // LevelLayerTypeCount is 11 and the last index is 10.
    static std::string_view GetString(LevelLayerType type) { return LevelLayerTypeStr.at(Index(type)); }
    // Gives a name for BoxItem too, although BuildTagDic skips that tag. The bounds check compares
    // with TagTypeCount, the size of the table, so a tag that lies in range but was given no name
    // returns an empty view instead of throwing. A caller that gets an empty name should look for
    // a missing line in TagTypeStr.
    static std::string_view GetString(TagType type) { return TagTypeStr.at(Index(type)); }
    // The view points into a string literal, as in the other overloads, so it stays valid for the
    // whole run and may be stored without copying. Code that needs an owned string, for example to
    // join a name to a path, has to construct a std::string from it, because a string_view does
    // not convert to one implicitly.
    static std::string_view GetString(AudioType type) { return AudioTypeStr.at(Index(type)); }

private:
    // One template serves the four GetString overloads, whatever the underlying type of their
    // enumerations. It may stand below its callers because member function bodies are compiled as
    // if the class were already complete, unlike the initialisers of the static tables. It does no
    // range check of its own: the at() call that receives the result does that, so a new overload
    // should also use at() and not operator[].
    template <class Enum>
    static std::size_t Index(Enum value) {
        // A negative value wraps to a huge index: -1 becomes the largest std::size_t. It then
        // fails the upper bound check in at() like any other value that is too large, so nothing
        // is read in front of the table and no separate test for values below zero is needed.
        return static_cast<std::size_t>(value);
    }
};

// Checked in every source file that includes this header, so a mismatch stops the build instead of
// showing up as a wrong name at run time. ObjectTypeCount has to remain the last enumerator for
// its value to equal the number of types, here 6. When a type is added, the written array size and
// the list of names must grow together: raising only the size satisfies this check but leaves the
// last name empty.
static_assert(GlobalStringConst::ObjectTypeStr.size() ==
              static_cast<std::size_t>(ObjectType::ObjectTypeCount));
// Ties the written size 11 to the enumeration, which makes "MixObstacle" at 10 the last layer.
// TagTypeStr has no such line because its size is declared as TagTypeCount, and comparing the two
// would hold whatever the list contains.
static_assert(GlobalStringConst::LevelLayerTypeStr.size() ==
              static_cast<std::size_t>(LevelLayerType::LevelLayerTypeCount));
// Thirteen names for the values 0 to 12. Adding or removing an AudioType before the count member
// changes AudioTypeCount and fails here until the table follows.
static_assert(GlobalStringConst::AudioTypeStr.size() == static_cast<std::size_t>(AudioType::AudioTypeCount));
// Compares with the last enumerator plus one instead of a count member: Squeeze must be 12 for the
// 13 reasons to fit. A reason inserted before Squeeze pushes it to 13 and stops the build, but one
// appended behind Squeeze leaves the sum unchanged and goes unnoticed. Keep Squeeze last, or
// change this line together with the enumeration. DeadType has no GetString overload, so code that
// indexes it directly with operator[] gets no range check at run time.
static_assert(GlobalStringConst::DeadType.size() == static_cast<std::size_t>(CharacterDeadType::Squeeze) + 1);
// StartMenu must be 8 for the nine tags to match. BuildAdTagsIndexDic relies on this: it reads
// AdTags with the unchecked operator[] for every point below StartMenu, and this equality keeps
// those indices, 0 to 7, inside the array. As StartMenu serves both as the end of that loop and as
// the measure of the size, a point added behind it would pass this check without a tag and without
// an entry in the map.
static_assert(GlobalStringConst::AdTags.size() == static_cast<std::size_t>(AdPoint::StartMenu) + 1);
