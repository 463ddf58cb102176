// Stored values under the game's real keys: the input is a list of entries, each
// [key: 2 bytes, little end first][kind: int, float or text][length][value bytes], written
// to the player's store through the game's wrapper. Then the records start up from that
// store as at a launch, are saved, and are read as the hub reads them on opening (the
// party's count-down and contestants, the chosen character, the popularity level).
// Every failure is a finding: a damaged stored value must read as its default.
#include "FuzzSupport.h"
#include "data/CharacterData.h"
#include "data/ConfigEnumNames.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The keys of the records that are not named by their configuration; the seeds name
// keys by their place in the list GameKeys makes, these first.
constexpr const char* FixedKeys[] = {"SelectCharacter",
                                     "SelectTheme",
                                     "StartCharacter",
                                     "StartTheme",
                                     "SharePosterCode",
                                     "HasTeach",
                                     "HasScoreGame",
                                     "LastShowGiftTime",
                                     "HasFinishTutorial",
                                     "HasFinishEduSelectTutorial",
                                     "LastGetUnhackedEggTime",
                                     "HasUnhackedEgg",
                                     "UnhatchCharacterId",
                                     "GameDataLastVersion",
                                     "GameDataVersion",
                                     "FirstHasCandy",
                                     "GameDataTransPopularityLevel",
                                     "PartyNumber",
                                     "LastPartyTime",
                                     "LastPartyDay",
                                     "LastPartyDayFirstPartyNumber",
                                     "PartyCharacterIdArray",
                                     "PartyWinOrder",
                                     "PopularityValue",
                                     "ActivityMissionList"};

const nlohmann::json& Shipped(const char* config) {
    return fuzz::GameEngine().GetResources().LoadJson(std::string("DataConfig/") + config);
}

// Every key a record reads: the fixed ones and those its shipped configuration names.
std::vector<std::string> GameKeys() {
    std::vector<std::string> keys(std::begin(FixedKeys), std::end(FixedKeys));
    for (const nlohmann::json& element : Shipped("Record Data Config").at("ConfigElementList")) {
        keys.push_back(element.at("ValueName").get<std::string>());
    }
    const nlohmann::json& characters = Shipped("Character Data Config");
    for (const nlohmann::json& character : characters.at("CharacterList")) {
        keys.push_back("CharacterData" + std::to_string(character.at("Id").get<int>()) + "Finded");
    }
    for (const nlohmann::json& type : characters.at("CharacterTypeList")) {
        keys.push_back("CharacterType" + std::to_string(type.at("TypeId").get<int>()) + "Level");
    }
    for (const nlohmann::json& theme : Shipped("Theme Data Config").at("ConfigElementList")) {
        const std::string name = theme.at("Type").get<std::string>();
        const auto type =
            std::find(ThemeTypeNames.begin(), ThemeTypeNames.end(), name) - ThemeTypeNames.begin();
        const std::string prefix = "Theme" + std::to_string(type);
        keys.push_back(prefix + "Level");
        keys.push_back(prefix + "CollectTime");
    }
    const nlohmann::json& missions = Shipped("Mission Data Config").at("ConfigElementList");
    for (std::size_t id = 0; id < missions.size(); ++id) {
        for (std::size_t goal = 0; goal < missions[id].at("DataGoalList").size(); ++goal) {
            keys.push_back("Mission" + std::to_string(id) + "Goal" + std::to_string(goal));
        }
    }
    for (int word = 0; word < MissionData::FinishStateWordCount; ++word) {
        keys.push_back("MissionFinishStateCache" + std::to_string(word));
    }
    for (int setting = 0; setting < SettingData::ParameterCount; ++setting) {
        keys.push_back("SettingParameter" + std::to_string(setting));
    }
    return keys;
}

void ReadAsTheHubDoes(const DataManager& manager) {
    const CharacterData& characters = *manager.GetCharacterData();
    const GameData& game = *manager.GetGameData();
    characters.IsCharacterFinded(game.SelectCharacterId);
    characters.GetCharacterType(game.StartCharacterId);
    const PartyData& party = *manager.GetPartyData();
    party.GetPartyLastSecond();
    for (int order = 0; order < PartyData::ContestantCount; ++order) {
        if (const int id = party.GetCharacterId(order); id >= 0) {
            characters.GetCharacterType(id);
        }
    }
    party.GetWinCharacterId();
    const PopularityData& popularity = *manager.GetPopularityData();
    popularity.PopularityLevel();
    popularity.NextPopularityLevelGoal();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    engine::Engine& engine = fuzz::GameEngine();
    static const std::vector<std::string> keys = GameKeys();
    engine.Prefs().DeleteAll();
    fuzz::WriteStoredEntries(data, size, keys);
    DataManager& manager = fuzz::StartDataManager();
    manager.SaveAll();
    ReadAsTheHubDoes(manager);
    fuzz::ClearWorld(engine.GetWorld());
    engine.Prefs().EndFrame();
    return 0;
}
