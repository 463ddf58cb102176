// The clip list on the start-up scene's AudioManager: every clip the game asks for is
// there, each record names a clip the engine finds and decodes, ids are unique, volumes
// lie in 0..1, music and ambience loop while everything else plays once, and the music
// sits a little under the effects.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "frame/GlobalStringConst.h"
#include "frame/types/ThemeType.h"
#include "sounds/Recipes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The AudioManager's clip records, by id.
const std::map<std::string, nlohmann::json>& ClipRecords() {
    // The scene is read once, on the first call, and the tests share the result. If the lambda
    // throws, the static stays unset, so the calling test fails and the next call tries again.
    static const std::map<std::string, nlohmann::json> records = [] {
        std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / "Scenes" / "AppLoaddingScene.json");
        // Parsing throws when the scene file could not be opened, because the empty input is not
        // valid JSON.
        const nlohmann::json scene = nlohmann::json::parse(in);
        for (const nlohmann::json& object : scene.at("Objects")) {
            for (const nlohmann::json& component : object.value("Components", nlohmann::json::array())) {
                // Both the object's name and the component's type must match. A missing key reads
                // as an empty text, so objects without a name are passed over instead of throwing.
                if (object.value("Name", "") != "AudioManager" ||
                    component.value("Type", "") != "AudioManager") {
                    continue;
                }
                std::map<std::string, nlohmann::json> byId;
                for (const nlohmann::json& record : component.at("Config").at("AudioClipList")) {
                    const std::string id = record.at("Id").get<std::string>();
                    // A map would silently keep the first of two records with one id, so the
                    // failed insertion is turned into an error. This is where the ids are checked
                    // for being unique.
                    if (!byId.emplace(id, record).second) {
                        throw std::runtime_error("the clip id " + id + " appears twice");
                    }
                }
                return byId;
            }
        }
        throw std::runtime_error("the start-up scene has no AudioManager component");
    }();
    return records;
}

// Gives one id per theme, counting from "Environment0" up to ThemeCount - 1, so a new theme at
// once demands its own clip.
std::vector<std::string> IslandAmbiences() {
    std::vector<std::string> ids;
    for (int theme = 0; theme < static_cast<int>(ThemeType::ThemeCount); ++theme) {
        ids.push_back("Environment" + std::to_string(theme));
    }
    return ids;
}

// Joins three sources: the audio type names without "Voice" in them, the island ambiences, and ids
// listed by hand. An id that comes up twice does no harm, as each is only looked up. Add an id to
// the hand-made list when the game asks for one that the other two sources do not give.
std::vector<std::string> RequestedIds() {
    std::vector<std::string> ids;
    for (const std::string_view name : GlobalStringConst::AudioTypeStr) {
        if (name.find("Voice") == std::string_view::npos) {
            ids.emplace_back(name);
        }
    }
    for (const std::string& island : IslandAmbiences()) {
        ids.push_back(island);
    }
    for (const char* id : {"StartGame", "BuffSmall", "BuffSpeedUp", "BuffImmuneWater", "BuffClone", "Coin",
                           "PickUp", "BuffStart", "BuffEnd", "Relive", "Ufo", "LevelUp", "Unlock", "Party"}) {
        ids.emplace_back(id);
    }
    return ids;
}

// Repeats the four names in MusicIds, so new looping music has to be added to both sets.
std::set<std::string> LoopingIds() {
    std::set<std::string> ids{"GameEdu", "GameMain", "UIMain", "GameCandy", "CharacterRun"};
    for (const std::string& island : IslandAmbiences()) {
        ids.insert(island);
    }
    return ids;
}

const std::set<std::string> MusicIds{"GameEdu", "GameMain", "UIMain", "GameCandy"};

TEST(AudioConfiguration, ListsEveryClipTheGameAsksFor) {
    for (const std::string& id : RequestedIds()) {
        EXPECT_TRUE(ClipRecords().contains(id)) << id;
    }
}

TEST(AudioConfiguration, EveryRecordIsWellFormedAndItsClipDecodes) {
    engine::Resources content(TAGALONG_CONTENT_DIR, TAGALONG_GENERATED_DIR);
    engine::AudioDevice::Open();
    for (const auto& [id, record] : ClipRecords()) {
        SCOPED_TRACE(id);
        const std::string type = record.at("Type").get<std::string>();
        EXPECT_NE(
            std::find(GlobalStringConst::AudioTypeStr.begin(), GlobalStringConst::AudioTypeStr.end(), type),
            GlobalStringConst::AudioTypeStr.end())
            << type << " is not an audio type";
        // The loop test below reads this value as a bool, which throws for any other JSON type, so
        // the type is settled here.
        ASSERT_TRUE(record.at("Loop").is_boolean());
        // A whole number such as 1 is accepted as well, since the JSON library converts any number
        // to double.
        const double volume = record.at("Volume").get<double>();
        EXPECT_TRUE(volume >= 0.0 && volume <= 1.0) << volume;
        const std::string clip = record.at("Clip").get<std::string>();
        EXPECT_NE(engine::AudioClip::Load(content, clip), nullptr)
            << clip << " is not found or does not decode";
    }
    engine::AudioDevice::Close();
}

TEST(AudioConfiguration, MusicAndAmbienceLoopAndTheRestPlaysOnce) {
    // LoopingIds builds a new set on each call, so one copy is kept for the whole loop.
    const std::set<std::string> loops = LoopingIds();
    for (const auto& [id, record] : ClipRecords()) {
        const bool loop = record.at("Loop").get<bool>();
        // Equality checks both directions: a listed id that plays once fails, and so does an
        // unlisted one that loops.
        EXPECT_EQ(loop, loops.contains(id)) << id;
        // A clip is rendered to join itself only when it is meant to loop.
        const std::string clip = record.at("Clip").get<std::string>();
        EXPECT_EQ(loop, sounds::FindRecipe(clip).Loop) << id << " plays " << clip;
    }
}

TEST(AudioConfiguration, MusicSitsUnderTheEffects) {
    double loudestMusic = 0.0;
    double effects = 0.0;
    int effectCount = 0;
    for (const auto& [id, record] : ClipRecords()) {
        const double volume = record.at("Volume").get<double>();
        if (MusicIds.contains(id)) {
            // Music is judged by its loudest clip, so one loud track cannot hide behind quieter
            // ones.
            loudestMusic = std::max(loudestMusic, volume);
        } else if (!LoopingIds().contains(id)) {
            // Ambience and CharacterRun loop without being music, so they count on neither side.
            effects += volume;
            ++effectCount;
        }
    }
    // Guards the division below, which would have no meaning without at least one effect.
    ASSERT_GT(effectCount, 0);
    // With effects at 0.8 and 1.0 the mean is 0.9, so the loudest music must stay below 0.9; an
    // equal volume fails.
    EXPECT_LT(loudestMusic, effects / effectCount);
}

} // namespace
