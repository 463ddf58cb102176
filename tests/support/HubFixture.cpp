/*
 * Writes a small hub as JSON files and runs the game on it. The constructor starts a headless
 * engine and loads the records; OpenHub then writes models, animators and the scene into the
 * generated folder, hooks the listener to the bus and loads the scene. The helper functions return
 * JSON pieces that Scene and OpenHub put together. The pieces refer to each other by object name
 * or controller path, so a name changed in one place must be changed in the other. The accessors
 * look things up in the running game on each call.
 */
#include "support/HubFixture.h"

#include "data/CharacterData.h"
#include "data/CharacterElementData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/Util.h"
#include "frame/context/GameContext.h"
#include "game/GameBoot.h"
#include "hub/EduCharacterTag.h"
#include "hub/EduManager.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

using nlohmann::json;

// Counts the posts of three messages, one handler for each. The index operator starts a missing
// count at zero, so a first post gives 1.
struct HubFixture::Listener {
    std::map<MessageType, int> Posts;
    void OnPlay() { ++Posts[MessageType::EduGamePlay]; }
    void OnTutorial() { ++Posts[MessageType::EduGameTutorial]; }
    void OnBack() { ++Posts[MessageType::OnClickAndroidBackButton]; }
};

namespace {

void Write(const std::filesystem::path& file, const json& content) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read right after.
    std::ofstream(file, std::ios::binary) << content.dump(2);
}

// The looks by "state": the island locked 0, unlocking 1 (handing over to 2 when it
// ends), unlocked 2; the machine's levels 10, 20, 30; the coin pile empty 0, heaped 1;
// the model's idle and its selected clip, played while "trigger" is set.
// A look loops; a state with behaviours plays once and hands over.
json LookState(const std::string& name, float length, json transitions, json behaviours = json::array()) {
    const bool loops = behaviours.empty();
    return {{"Name", name},
            {"Length", length},
            {"Loop", loops},
            {"Transitions", std::move(transitions)},
            {"Behaviours", std::move(behaviours)}};
}

// A transition to the state `to`, taken when the animator's "state" number equals `value`.
json WhenState(const std::string& to, int value) {
    return {{"To", to},
            {"Conditions", json::array({{{"Parameter", "state"}, {"Mode", "Equals"}, {"Value", value}}})}};
}

// Builds an animator in which each look leads straight to every other one. For the vending
// machine, Level1 goes to Level2 on 20 and to Level3 on 30, with no need to pass through the
// levels between. The default of 0 matches none of its levels, so no transition applies until a
// level's number is set.
json Looks(const std::vector<std::pair<std::string, int>>& looks) {
    json states = json::array();
    for (const auto& [name, value] : looks) {
        json transitions = json::array();
        for (const auto& [other, otherValue] : looks) {
            // A look gets no transition to itself, since its condition would hold for as long as
            // the number stays the same.
            if (other != name) {
                transitions.push_back(WhenState(other, otherValue));
            }
        }
        states.push_back(LookState(name, 1.0f, transitions));
    }
    return {{"Parameters", json::array({{{"Name", "state"}, {"Type", "Int"}, {"Default", 0}}})},
            {"States", states}};
}

json IslandAnimator() {
    // Unlocked goes back to Unlock while the number is 1, so the number has to move on to 2 when
    // the unlocking clip ends, or the clip would start over.
    const json handOver = json::array({{{"Type", "IslandLevelChangeAnimator"}, {"ExitValue", 2}}});
    return {
        {"Parameters", json::array({{{"Name", "state"}, {"Type", "Int"}, {"Default", 0}}})},
        {"States",
         json::array(
             {LookState("Locked", 1.0f, json::array({WhenState("Unlock", 1), WhenState("Unlocked", 2)})),
              LookState("Unlock", 0.5f, json::array({{{"To", "Unlocked"}, {"ExitTime", 1.0}}}), handOver),
              LookState("Unlocked", 1.0f, json::array({WhenState("Locked", 0), WhenState("Unlock", 1)}))})}};
}

// Idle goes to Selected while "trigger" is true, and Selected returns to Idle at the end of its
// half second. The behaviour on Selected carries the value false for the trigger: one still set on
// the return would start the clip again at once.
json ModelAnimator() {
    const json reset =
        json::array({{{"Type", "EduCharacterAnimatorTriggerCallBack"}, {"EnterValue", false}}});
    const json onTrigger = json::array(
        {{{"To", "Selected"}, {"Conditions", json::array({{{"Parameter", "trigger"}, {"Mode", "If"}}})}}});
    return {{"Parameters", json::array({{{"Name", "state"}, {"Type", "Int"}, {"Default", 0}},
                                        {{"Name", "trigger"}, {"Type", "Bool"}, {"Default", false}}})},
            {"States", json::array({LookState("Idle", 1.0f, onTrigger),
                                    LookState("Selected", 0.5f,
                                              json::array({{{"To", "Idle"}, {"ExitTime", 1.0}}}), reset)})}};
}

// The controller is named by its path in the generated folder without ".json", so "FixtureCoin"
// needs the file Animators/FixtureCoin.json that OpenHub writes.
json Animator(const std::string& controller) {
    return {{"Type", "Animator"}, {"Controller", "Animators/" + controller}};
}

// A hub model with the marker's two anchors and its body.
json Model(int characterId) {
    // The models share one animator and differ in their root name alone, so a test can tell by
    // "HubModel10" whose model was loaded.
    return {
        {"Name", "HubModel" + std::to_string(characterId)},
        {"Children", json::array({{{"Name", "body"}, {"Components", json::array({Animator("FixtureModel")})}},
                                  {{"Name", "select"}, {"Transform", {{"Position", {0.0f, 1.5f, 0.0f}}}}},
                                  {{"Name", "select_quan"}}})}};
}

json Box(const json& center, const json& size) {
    return {{"Type", "BoxCollider"}, {"Center", center}, {"Size", size}};
}

json ObjectTag(const char* type, int id) {
    return {{"Type", "Edu3DObjectTag"}, {"ObjectType", type}, {"Id", id}};
}

json At(float x, float y, float z) {
    return {{"Position", {x, y, z}}};
}

// The camera's views: a rig looking towards -z (so that a swipe moves the hub with the
// finger) that eases nothing, with its camera on a child, and a distance and tilt for each
// view and party stage, all different.
json CameraConfig(const json& targets, const json& vending) {
    // The three party lists run in step, one entry per stage from 0 to 6. Stage 3 has its target
    // at (-6, 0.5, 5.5), distance 13 and tilt 33.
    json party = json::array();
    json partyDistances = json::array();
    json partyTilts = json::array();
    for (int stage = 0; stage < 7; ++stage) {
        party.push_back({-6.0f, 0.5f, 4.0f + 0.5f * static_cast<float>(stage)});
        partyDistances.push_back(10 + stage);
        partyTilts.push_back(30 + stage);
    }
    return {{"CameraController", "HubCamera"},
            {"MoveSpeed", 1},
            {"LevelPrepareDistance", 30},
            {"Level0Distance", 20},
            {"Level1Distance", 9},
            {"Level2Distance", 4},
            {"VendingMachineDistance", 6},
            {"PartyDefaultDistance", 12},
            {"PartyScoreDistance", 11},
            {"StartDistance", 3},
            {"LevelPrepareTilt", 60},
            {"Level0Tilt", 50},
            {"Level1Tilt", 40},
            {"Level2Tilt", 25},
            {"VendingMachineTilt", 35},
            {"PartyDefaultTilt", 45},
            {"PartyScoreTilt", 44},
            {"StartTilt", 15},
            {"ThemeTargetPositionList", targets},
            {"VendingMachineTargetPositionList", vending},
            {"PartyPositionConfigList", party},
            {"PartyDistanceConfigList", partyDistances},
            {"PartyTiltConfigList", partyTilts}};
}

// Lays out the objects and, alongside them, the lists that the manager's config needs. The order
// of `targets` matters: six fixed views come first, then one view per island, so island 2 is at
// index 8. `vending` has no fixed entries, so the same island is at index 2 there. With up to
// eight islands the lists end with 14 and 8 entries.
json Scene(const HubFixture::Islands& islands) {
    json objects = json::array();
    json islandConfigs = json::array();
    json targets = json::array();
    json vending = json::array();
    float place = 0.0f;
    for (const char* name : {"Prepare", "RunStart", "Level0", "Party", "PartyScore", "CommingSoon"}) {
        objects.push_back({{"Name", std::string("Target") + name}, {"Transform", At(place, 1.0f, -place)}});
        targets.push_back(std::string("Target") + name);
        // Moves each fixed target one unit along x and back along z, so that no two views share a
        // point: Prepare is at (0, 1, 0), Level0 at (2, 1, -2).
        place += 1.0f;
    }
    for (std::size_t i = 0; i < islands.size(); ++i) {
        const std::string name = "Island" + std::to_string(i);
        json slots = json::array();
        for (std::size_t j = 0; j < islands[i].size(); ++j) {
            const int id = islands[i][j];
            // Slots stand one unit apart and their boxes are 0.8 wide, which leaves a gap of 0.2
            // between neighbours, so a tap cannot fall in two boxes of the row. The box is centred
            // at half its height of 1.6 and so stands on the slot's ground.
            slots.push_back(
                {{"Name", "Slot" + std::to_string(id)},
                 {"Transform", {{"Position", {static_cast<float>(j), 0.0f, 0.0f}}}},
                 {"Components", json::array({{{"Type", "EduCharacterTag"}, {"CharacterId", id}},
                                             Box({0, 0.8, 0}, {0.8, 1.6, 0.8})})},
                 {"Children", json::array({{{"Name", "CameraTarget"}, {"Transform", At(0, 0.7f, 0)}}})}});
        }
        // Keeps the theme within 0 to 7; a ninth island would take theme 0 again.
        const int theme = static_cast<int>(i % 8);
        // Islands are 4 units apart with boxes 3.6 wide: island 0 ends at x 1.8 and island 1
        // begins at 2.2. The machine and the coin pile sit on opposite sides, at 1.5 and -1.5 from
        // the island's middle, each with its own box and tag but the same theme number.
        objects.push_back(
            {{"Name", name},
             {"Transform", {{"Position", {4.0f * static_cast<float>(i), 0.0f, 10.0f}}}},
             {"Components", json::array({Animator("FixtureIsland"), Box({0, 0.5, 0}, {3.6, 1, 3}),
                                         ObjectTag("Island", theme)})},
             {"Children",
              json::array(
                  {{{"Name", "Characters"}, {"Children", slots}},
                   {{"Name", "ViewTarget"}, {"Transform", At(0, 0.5f, 0)}},
                   {{"Name", "VendingTarget"}, {"Transform", At(1.5f, 0.5f, -1)}},
                   {{"Name", "VendingMachine"},
                    {"Transform", At(1.5f, 0, -1)},
                    {"Components", json::array({Animator("FixtureVending"), Box({0, 0.5, 0}, {0.8, 1, 0.8}),
                                                ObjectTag("VendingMachine", theme)})}},
                   {{"Name", "Coin"},
                    {"Transform", At(-1.5f, 0, -1)},
                    {"Components", json::array({Animator("FixtureCoin"), Box({0, 0.25, 0}, {0.5, 0.5, 0.5}),
                                                ObjectTag("CollectCoin", theme)})}}})}});
        // The slots' parent is given as a path such as "Island0/Characters", because each island
        // has a child called "Characters" and the bare name would not tell them apart.
        islandConfigs.push_back({{"ThemeType", theme},
                                 {"IslandObject", name},
                                 {"CharacterParent", name + "/Characters"},
                                 {"HasVendingMachine", true}});
        targets.push_back(name + "/ViewTarget");
        vending.push_back(name + "/VendingTarget");
    }
    // Where the islands the test does not ask for would stand.
    for (std::size_t i = islands.size(); i < 8; ++i) {
        const float x = 4.0f * static_cast<float>(i);
        objects.push_back({{"Name", "IslandTarget" + std::to_string(i)}, {"Transform", At(x, 0.5f, 10)}});
        objects.push_back(
            {{"Name", "VendingTarget" + std::to_string(i)}, {"Transform", At(x + 1.5f, 0.5f, 9)}});
        targets.push_back("IslandTarget" + std::to_string(i));
        vending.push_back("VendingTarget" + std::to_string(i));
    }
    // The party island has the same tag type as the others, but its id 9 lies outside the themes 0
    // to 7, so a tap on it can be told from a tap on an island. It stands under the party views of
    // CameraConfig, which share its x of -6.
    objects.push_back({{"Name", "PartyIsland"},
                       {"Transform", At(-6, 0, 4)},
                       {"Components", json::array({Box({0, 0.5, 0}, {3, 1, 3}), ObjectTag("Island", 9)})}});
    // The box is 1 high and centred half a unit down, so its top lies at height 0, level with the
    // islands' base, and the island boxes rise above it.
    objects.push_back({{"Name", "Sea"},
                       {"Tag", "Landform"},
                       {"Transform", At(0, -0.5f, 0)},
                       {"Components", json::array({Box({0, 0, 0}, {400, 1, 400})})}});
    for (const char* name : {"SelectEffect", "SelectCircle"}) {
        objects.push_back({{"Name", name}});
    }
    json anchors = json::array();
    // There are eight anchors however many islands were asked for, each 3 units above the place of
    // the island with that index.
    for (int theme = 0; theme < 8; ++theme) {
        anchors.push_back({{"Name", "Over" + std::to_string(theme)},
                           {"Transform", {{"Position", {4.0f * static_cast<float>(theme), 3.0f, 10.0f}}}}});
    }
    objects.push_back({{"Name", "LogoPositions"}, {"Children", anchors}});
    objects.push_back({{"Name", "Logo"}, {"Children", json::array({{{"Name", "Zh"}}, {{"Name", "Other"}}})}});
    // The name must match the CameraController entry in CameraConfig.
    objects.push_back(
        {{"Name", "HubCamera"},
         {"Components", json::array({{{"Type", "OrbitCameraRig"}, {"Yaw", 180}, {"Damping", 0}}})},
         {"Children",
          json::array({{{"Name", "Main Camera"}, {"Components", json::array({{{"Type", "Camera"}}})}}})}});
    objects.push_back(
        {{"Name", "EduManager"},
         {"Components",
          json::array({{{"Type", "EduManager"},
                        {"SelectEffect", "SelectEffect"},
                        {"SelectCircle", "SelectCircle"},
                        {"Config",
                         {{"IslandConfigList", islandConfigs},
                          {"PartyBaseObject", "PartyIsland"},
                          {"CameraConfig", CameraConfig(targets, vending)},
                          {"LogoConfig", {{"Logo", "Logo"}, {"LogoPositionRoot", "LogoPositions"}}}}}}})}});
    return {{"Objects", objects}};
}

} // namespace

// Boots the game without a scene; OpenHub has to follow before Hub or Slot can find anything.
HubFixture::HubFixture() : m_listener(std::make_unique<Listener>()) {
    engine::Log::SetEcho(false);
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = m_generated.Path();
    settings.DataPath = m_data.Path();
    auto device = std::make_unique<engine::HeadlessBackend>();
    // The plain pointer is taken before ownership moves into the settings and on to the engine. It
    // is good for as long as the engine lives, as is the clock's below.
    m_device = device.get();
    settings.Device = std::move(device);
    auto clock = std::make_unique<engine::ManualWallClock>(TestStartTicks);
    m_clock = clock.get();
    settings.Clock = std::move(clock);
    m_engine = std::make_unique<engine::Engine>(std::move(settings));
    AttachGame(*m_engine);
    // OpenHub looks up each character's TypeId in these records, so they are loaded here, once the
    // game is attached.
    TestWorld::LoadRecords();
}

// Defined here because the header only declares Listener, and unique_ptr needs the full type to
// delete it. Members go in reverse order, so the engine is gone before the temporary folders it
// reads.
HubFixture::~HubFixture() = default;

// The files must all be written before LoadScene, which is why it comes last.
void HubFixture::OpenHub(const Islands& islands) {
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    for (const std::vector<int>& island : islands) {
        for (const int id : island) {
            const std::string path =
                Util::GetEduCharacterPrefabPath(characters.GetCharacterElementData(id).TypeId);
            // The model goes to the path the game itself works out from the character's TypeId.
            // Two characters with the same TypeId would share one file, and the later one would
            // win.
            Write(m_generated.Path() / (path + ".json"), Model(id));
        }
    }
    Write(m_generated.Path() / "Animators/FixtureIsland.json", IslandAnimator());
    Write(m_generated.Path() / "Animators/FixtureVending.json",
          Looks({{"Level1", 10}, {"Level2", 20}, {"Level3", 30}}));
    Write(m_generated.Path() / "Animators/FixtureCoin.json", Looks({{"Empty", 0}, {"Heap", 1}}));
    Write(m_generated.Path() / "Animators/FixtureModel.json", ModelAnimator());
    Write(m_generated.Path() / "Scenes/EduFixture.json", Scene(islands));
    // The listener is hooked up before the scene is loaded, so that posts made while it loads are
    // counted too.
    NotificationCenter& bus = GameContext::Current().Bus();
    bus.AddEventHandler(MessageType::EduGamePlay, EventHandler::Of<&Listener::OnPlay>(m_listener.get()));
    bus.AddEventHandler(MessageType::EduGameTutorial,
                        EventHandler::Of<&Listener::OnTutorial>(m_listener.get()));
    bus.AddEventHandler(MessageType::OnClickAndroidBackButton,
                        EventHandler::Of<&Listener::OnBack>(m_listener.get()));
    engine::SceneBuilder::LoadScene(m_engine->GetWorld(), m_engine->GetResources(), "EduFixture");
}

void HubFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_engine->Step();
    }
}

// Searches the world on each call and throws when there is no manager, so the reference is never
// empty.
EduManager& HubFixture::Hub() const {
    EduManager* hub = m_engine->GetWorld().FindObjectOfType<EduManager>();
    if (!hub) {
        throw std::logic_error("the fixture hub has no driver");
    }
    return *hub;
}

GameData& HubFixture::Game() const {
    return *DataManager::Instance()->GetGameData();
}

engine::GameObject* HubFixture::Slot(int characterId) const {
    for (const EduCharacterTag* tag : m_engine->GetWorld().FindObjectsOfType<EduCharacterTag>(true)) {
        if (tag->CharacterId == characterId) {
            return tag->GetGameObject();
        }
    }
    // Asking for a character that was not in the list given to OpenHub ends here, so callers need
    // no null check.
    throw std::logic_error("the fixture hub has no slot for character " + std::to_string(characterId));
}

int HubFixture::Posts(MessageType message) const {
    // Looks up without the index operator, which would add an entry; a message that was never
    // posted, or that the listener does not handle, gives 0.
    const auto it = m_listener->Posts.find(message);
    return it == m_listener->Posts.end() ? 0 : it->second;
}
