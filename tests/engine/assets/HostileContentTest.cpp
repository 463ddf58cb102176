// Content made to break the loaders: numbers beyond a double, a float or 64 bits, clips
// too fine or too fast to play, sprites whose corner overflows, sound headers no sound
// has, objects nested thousands deep, sound paths leaving the content folder, and the
// run's own formats with values the run cannot use (buff phases, caches, slots, theme
// groups, start missions, pools too large to build). Each goes through the loader the
// game uses and stops with a content error that names the file and the field.
#include "engine/EngineFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Font.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolConfig.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using ::testing::HasSubstr;

using Loader = void (*)(engine::Engine& engine, const std::string& asset);

// Takes the bare scene name: the cases write Scenes/X.json and pass "X".
void LoadScene(engine::Engine& engine, const std::string& asset) {
    engine::SceneBuilder::LoadScene(engine.GetWorld(), engine.GetResources(), asset);
}

// Uses the overload that reads the prefab through the resources, given a path below the content
// folder without its extension, such as "Prefabs/X".
void LoadPrefab(engine::Engine& engine, const std::string& asset) {
    engine::SceneBuilder::Instantiate(engine.GetWorld(), engine.GetResources(), asset);
}

// The filled configuration is dropped at the end, as only the error matters. DisplayName supplies
// the file name that the reader puts in its messages, which the cases expect to start with
// "content/".
void LoadConfiguration(engine::Engine& engine, const std::string& asset) {
    GameGlobalConfig config;
    config.Load(
        engine::FieldReader(engine.GetResources().LoadJson(asset), engine::Resources::DisplayName(asset)));
}

// The pool manager's record of a scene, as the run scene's PoolManager reads it.
void LoadPools(engine::Engine& engine, const std::string& asset) {
    // Like the global configuration, the record is read into a local that is thrown away, so a bad
    // count must be refused by Load itself, before any copies are made.
    PoolConfig config;
    config.Load(
        engine::FieldReader(engine.GetResources().LoadJson(asset), engine::Resources::DisplayName(asset)));
}

// A controller is reached through an Animator, so a throwaway object is made to carry one.
// SetController must then throw on the bad file.
void LoadController(engine::Engine& engine, const std::string& asset) {
    engine.GetWorld().CreateGameObject("Owner")->AddComponent<engine::Animator>()->SetController(asset);
}

void LoadAtlas(engine::Engine& engine, const std::string& asset) {
    engine::Atlas::Get(engine.GetResources(), asset);
}

// Takes the font's bare name: "Main" is expected to be read from content/Fonts/Main.json.
void LoadFont(engine::Engine& engine, const std::string& asset) {
    engine::Font::Get(engine.GetResources(), asset);
}

// The sound's bare name is given here as well, so "Loud" stands for the file Audio/Loud.wav.
void LoadClip(engine::Engine& engine, const std::string& asset) {
    engine::AudioClip::Load(engine.GetResources(), asset);
}

// A file to put in the test's content folder before the load. Path is relative to that folder, and
// Bytes may be binary, as for the PNG and WAV cases.
struct ContentFile {
    std::string Path;
    std::string Bytes;
};

// Files are all written first, then Load is called once with Asset, and the error it throws must
// contain every text in Mentions, in any order.
struct HostileContent {
    const char* Name;
    std::vector<ContentFile> Files;
    // A plain function pointer, which the loaders above fit because they all share one signature
    // and keep no state.
    Loader Load;
    std::string Asset;
    // Parts of the message and not the whole of it, so the wording around them may change without
    // breaking a case.
    std::vector<std::string> Mentions;
    friend void PrintTo(const HostileContent& c, std::ostream* os) { *os << c.Name; }
};

// A 16-bit PCM WAV file of 100 silent frames whose header gives this rate and channel count.
std::string Wav(std::uint32_t rate, std::uint16_t channels) {
    std::string bytes;
    // Writes the lowest `count` bytes of the value, low byte first, as WAV wants its numbers. For
    // example 8000 is 0x1F40, so with a count of 4 it becomes 40 1F 00 00.
    const auto put = [&](std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
        }
    };
    // 100 frames of 2 bytes for each channel: 200 bytes for one channel, 51000 for 255. The sizes
    // in the header agree with the bytes that follow, so only the rate or the channel count is
    // left to object to.
    const std::uint32_t data = 100u * 2u * channels;
    bytes += "RIFF";
    // The RIFF size counts what comes after it: 4 bytes of "WAVE", 24 of the format chunk with its
    // head, 8 of the data chunk's head, and then the samples, so 36 + data.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    // The length of the format chunk, which is the sum of the six fields below: 2 + 2 + 4 + 4 + 2
    // + 2.
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, worked out in 64 bits so that a huge rate cannot wrap during the
    // multiplication.
    put(static_cast<std::uint64_t>(rate) * 2u * channels, 4);
    put(2u * channels, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    bytes += std::string(data, '\0');
    return bytes;
}

// A real, readable picture, so that the atlas cases get as far as comparing the sprite with the
// picture's size.
std::string Png(int width, int height) {
    const std::vector<std::uint8_t> bytes = engine::Texture(width, height).EncodePng();
    return {bytes.begin(), bytes.end()};
}

// A scene of one chain of objects `depth` deep.
std::string NestedScene(int depth) {
    // Put together as text, first all the openings and then as many closings, so making it needs
    // no recursion however deep it goes. A depth of 2 gives one object n whose "Children" holds
    // another n with an empty list.
    std::string text = R"({"Objects": [)";
    for (int i = 0; i < depth; ++i) {
        text += R"({"Name": "n", "Children": [)";
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text + "]}";
}

// The fields are pasted straight after "Loop": true, so they must begin with a comma, as in ,
// "Speed": 1e30.
std::string OneState(const std::string& fields) {
    return R"({"States": [{"Name": "A", "Loop": true)" + fields + "}]}";
}

// Takes the component as text and wraps it in an object named Hero, the name the cases then look
// for in the message.
std::string SceneWith(const std::string& component) {
    return R"({"Objects": [{"Name": "Hero", "Components": [)" + component + "]}]}";
}

// The shipped global configuration with one change.
std::string GlobalConfigWith(const std::function<void(nlohmann::json&)>& edit) {
    // The cases start from the game's own file, so everything but the one edit is real content.
    // The file must be readable when the list of cases is made, because parse throws on an empty
    // or unopened stream.
    std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / "DataConfig" / "Game Global Config.json");
    nlohmann::json config = nlohmann::json::parse(in);
    edit(config);
    return config.dump();
}

// Returns a reference into the configuration, so an assignment to one of its fields changes the
// JSON that is written out. The number is the position in the list, which is why Buff(c, 4) goes
// with "BuffList[4]" in the message.
nlohmann::json& Buff(nlohmann::json& config, int type) {
    return config["GlobalCharacterConfig"]["BuffConfig"]["BuffList"][static_cast<std::size_t>(type)];
}

// One pool of the coin prefab holding `count` copies.
std::string PoolsOf(int count) {
    return R"({"AllPrefabPoolParameters": [{"Id": "coin", "BelongType": "Item", "ContainPrefab": "Prefab/Item/coin",
               "ContainNumber": )" +
           std::to_string(count) + "}]}";
}

// The sheet always names the picture Atlas/X, so a case that is to reach the check against the
// picture must write Atlas/X.png too.
std::string AtlasWithSprite(const std::string& sprite) {
    return R"({"Texture": "Atlas/X", "Sprites": [)" + sprite + "]}";
}

// Good JSON in every case, with one value the loader must refuse. Numbers that are too large are
// written as raw text, since 1e400 is beyond a double and could not be held in a json value first.
std::vector<HostileContent> Cases() {
    const std::string scene = "content/Scenes/X.json";
    const std::string controller = "content/Animators/X.json";
    const std::string atlas = "content/Atlas/X.json";
    // The same file in three forms: this one is where the test writes it, globalAsset is what the
    // loader is asked for, and globalFile is how the error must name it.
    const std::string global = "DataConfig/Game Global Config.json";
    const std::string globalAsset(GameGlobalConfig::AssetPath);
    const std::string globalFile = "content/DataConfig/Game Global Config.json";
    // Some values sit just past a limit. 18446744073709551615 is 2^64 - 1, too large for a signed
    // 64-bit integer. 1e39 fits a double but not a float, which ends near 3.4e38, while 1e30 and
    // 1e-30 do fit a float and must be refused for what they ask of a clip. The sprite at
    // 2147483646 with width 2 ends at 2147483648, one more than a 32-bit int can hold, so an edge
    // summed in an int would overflow instead of landing outside the picture.
    return {
        {"NumberBeyondADoubleInAScene",
         {{"Scenes/X.json", R"({"Objects": [{"Name": "A", "Transform": {"Position": [1e400, 0, 0]}}]})"}},
         &LoadScene,
         "X",
         {scene, "'Position'"}},
        {"NumberBeyondADoubleInAPrefab",
         {{"Prefabs/X.json", R"({"Name": "A", "Children": [{"Name": "B", "Layer": 1e400}]})"}},
         &LoadPrefab,
         "Prefabs/X",
         {"content/Prefabs/X.json", "'Layer'"}},
        {"NumberBeyondADoubleInAConfiguration",
         {{"DataConfig/Game Global Config.json",
           R"({"GlobalMissionConfig": {"MaxActivityNumber": -1e400}})"}},
         &LoadConfiguration,
         std::string(GameGlobalConfig::AssetPath),
         {"content/DataConfig/Game Global Config.json", "'MaxActivityNumber'"}},
        {"NumberBeyondADoubleInAController",
         {{"Animators/X.json", OneState(R"(, "Length": 1e400)")}},
         &LoadController,
         "Animators/X",
         {controller, "'Length'"}},
        {"NumberBeyondADoubleInAnAtlas",
         {{"Atlas/X.json", AtlasWithSprite(R"({"Name": "S", "X": 1e400, "Y": 0, "Width": 1, "Height": 1})")}},
         &LoadAtlas,
         "Atlas/X",
         {atlas, "'X'"}},
        {"NumberBeyondADoubleInAFont",
         {{"Fonts/Main.json", R"({"Files": [1e400]})"}},
         &LoadFont,
         "Main",
         {"content/Fonts/Main.json", "'Files'"}},
        {"IntegerBeyond64Bits",
         {{"Prefabs/X.json", R"({"Name": "A", "Layer": 18446744073709551615})"}},
         &LoadPrefab,
         "Prefabs/X",
         {"content/Prefabs/X.json", "'Layer'"}},
        {"ClipTooFine",
         {{"Animators/X.json", OneState(R"(, "Length": 1e-30)")}},
         &LoadController,
         "Animators/X",
         {controller, "States[0]", "'Length'"}},
        {"ClipTooFast",
         {{"Animators/X.json", OneState(R"(, "Speed": 1e30)")}},
         &LoadController,
         "Animators/X",
         {controller, "States[0]", "'Speed'"}},
        {"ClipLengthBeyondAFloat",
         {{"Animators/X.json", OneState(R"(, "Length": 1e39)")}},
         &LoadController,
         "Animators/X",
         {controller, "States[0]", "'Length'"}},
        {"ClipSpeedBeyondAFloat",
         {{"Animators/X.json", OneState(R"(, "Speed": 1e39)")}},
         &LoadController,
         "Animators/X",
         {controller, "States[0]", "'Speed'"}},
        {"AnimatorSpeedBeyondAFloat",
         {{"Scenes/X.json", SceneWith(R"({"Type": "Animator", "Speed": -1e39})")}},
         &LoadScene,
         "X",
         {scene, "'Hero'", "'Speed'"}},
        {"SpriteRightEdgeOverflows",
         {{"Atlas/X.png", Png(4, 4)},
          {"Atlas/X.json",
           AtlasWithSprite(R"({"Name": "Far", "X": 2147483646, "Y": 0, "Width": 2, "Height": 1})")}},
         &LoadAtlas,
         "Atlas/X",
         {atlas, "'Far'", "inside the picture"}},
        {"SpriteBottomEdgeOverflows",
         {{"Atlas/X.png", Png(4, 4)},
          {"Atlas/X.json",
           AtlasWithSprite(R"({"Name": "Low", "X": 0, "Y": 2147483647, "Width": 1, "Height": 1})")}},
         &LoadAtlas,
         "Atlas/X",
         {atlas, "'Low'", "inside the picture"}},
        {"WavRateOfTwoToThe31",
         {{"Audio/Loud.wav", Wav(2147483647u, 1)}},
         &LoadClip,
         "Loud",
         {"Audio/Loud.wav", "sample rate"}},
        {"WavOf255Channels",
         {{"Audio/Crowd.wav", Wav(8000, 255)}},
         &LoadClip,
         "Crowd",
         {"Audio/Crowd.wav", "channel count"}},
        {"ObjectsNested6000Deep",
         {{"Scenes/X.json", NestedScene(6000)}},
         &LoadScene,
         "X",
         {scene, ".Objects[0] object 'n'.Children[0] object 'n'", "deeper than"}},
        {"SoundClipLeavingTheContentFolder",
         {{"Scenes/X.json", SceneWith(R"({"Type": "AudioSource", "Clip": "../../x"})")}},
         &LoadScene,
         "X",
         {scene, "'Hero'", "'Clip'", "../../x"}},
        {"SoundClipAtAnAbsolutePath",
         {{"Scenes/X.json", SceneWith(R"({"Type": "AudioSource", "Clip": "/tmp/x"})")}},
         &LoadScene,
         "X",
         {scene, "'Hero'", "'Clip'", "/tmp/x"}},
        {"NegativeKeepTime",
         {{global, GlobalConfigWith([](nlohmann::json& c) { Buff(c, 0)["KeepTime"] = -1.0; })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "BuffList[0]", "field 'KeepTime' must not be negative"}},
        {"NegativeRecoveryTime",
         {{global, GlobalConfigWith([](nlohmann::json& c) { Buff(c, 4)["RecoveryTime"] = -0.5; })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "BuffList[4]", "field 'RecoveryTime' must not be negative"}},
        {"TimedBuffWithoutFiringTime",
         {{global, GlobalConfigWith([](nlohmann::json& c) { Buff(c, 3)["FiringTime"] = 0.0; })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "BuffList[3]", "field 'FiringTime' must be positive"}},
        {"RockBuffWithoutFiringTime",
         {{global, GlobalConfigWith([](nlohmann::json& c) { Buff(c, 8)["FiringTime"] = 0.0; })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "BuffList[8]", "field 'FiringTime' must be positive"}},
        {"AbilityReadyAfterNoSkillElements",
         {{global, GlobalConfigWith([](nlohmann::json& c) {
               // Zero is the first value below the least allowed one, so this tests the limit
               // itself. The cases for the cache size and the mission slots do the same.
               c["GlobalCharacterConfig"]["BuffConfig"]["BuffReadyNeedSkillNumber"] = 0;
           })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "'BuffReadyNeedSkillNumber' must be at least 1"}},
        {"NoAnimalsDrawnForAnIsland",
         {{global,
           GlobalConfigWith([](nlohmann::json& c) { c["GlobalCharacterConfig"]["ElementCacheSize"] = 0; })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "'ElementCacheSize' must be at least 1"}},
        {"NoMissionSlots",
         {{global,
           GlobalConfigWith([](nlohmann::json& c) { c["GlobalMissionConfig"]["MaxActivityNumber"] = 0; })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "'MaxActivityNumber' must be at least 1"}},
        {"StartMissionListedTwice",
         {{global, GlobalConfigWith([](nlohmann::json& c) {
               // Entries are counted from 0: entry 2 repeats the id 0 of entry 0, so the message
               // must give the place of the second copy and its value.
               c["GlobalMissionConfig"]["StartMissionIdList"] = {0, 1, 0};
           })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "'StartMissionIdList' entry 2 (0) must be a mission id listed once"}},
        {"NegativeStartMission",
         {{global, GlobalConfigWith([](nlohmann::json& c) {
               // Here the bad id stands in the middle, at entry 1, between two valid ones, so the
               // message has to find its place and not just refuse the list.
               c["GlobalMissionConfig"]["StartMissionIdList"] = {0, -1, 2};
           })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "'StartMissionIdList' entry 1 (-1)"}},
        {"NoThemeGroups",
         {{global, GlobalConfigWith([](nlohmann::json& c) {
               // json::array() keeps the field an empty list. Bare braces would turn it into null,
               // which is a different mistake from a list without groups.
               c["GlobalThemeConfig"]["ChangeObjectList"] = nlohmann::json::array();
           })}},
         &LoadConfiguration,
         globalAsset,
         {globalFile, "'ChangeObjectList' must list the groups"}},
        {"PoolTooLargeToBuild",
         {{"Prefab/Item/coin.json", R"({"Name": "coin"})"}, {"Scenes/Pools.json", PoolsOf(200000)}},
         &LoadPools,
         "Scenes/Pools",
         {"content/Scenes/Pools.json", "AllPrefabPoolParameters[0]",
          "field 'ContainNumber' must be at most 1000"}},
        {"PoolOfNegativeSize",
         {{"Prefab/Item/coin.json", R"({"Name": "coin"})"}, {"Scenes/Pools.json", PoolsOf(-1)}},
         &LoadPools,
         "Scenes/Pools",
         {"content/Scenes/Pools.json", "field 'ContainNumber' must not be negative"}},
    };
}

// Adds the animation types to the engine's own, since one of the scenes carries an Animator
// besides those with an AudioSource. As the fixture is made anew for every case, each one starts
// from its own set-up.
class HostileContentLoad : public EngineTest, public ::testing::WithParamInterface<HostileContent> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterEngineComponents();
        engine::RegisterAnimComponents();
    }
};

TEST_P(HostileContentLoad, StopsWithAContentErrorNamingTheFileAndField) {
    const HostileContent& c = GetParam();
    // The files must be in place before the load, as the loaders read them from the content folder
    // by name.
    for (const ContentFile& file : c.Files) {
        WriteContent(file.Path, file.Bytes);
    }
    // Declared outside the try so that the checks below can use it. If nothing is thrown it stays
    // empty, and the missing mentions are reported on top of "loaded".
    std::string message;
    try {
        c.Load(Engine(), c.Asset);
        ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
        message = e.what();
    }
    // EXPECT rather than ASSERT, so one run shows all the texts that are missing from the message.
    for (const std::string& mention : c.Mentions) {
        EXPECT_THAT(message, HasSubstr(mention));
    }
}

// The case's Name becomes the end of the test's name, so names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Fixtures, HostileContentLoad, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace enginetest
