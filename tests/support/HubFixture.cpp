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

struct HubFixture::Listener {
    std::map<MessageType, int> Posts;
    void OnPlay() { ++Posts[MessageType::EduGamePlay]; }
    void OnTutorial() { ++Posts[MessageType::EduGameTutorial]; }
    void OnBack() { ++Posts[MessageType::OnClickAndroidBackButton]; }
};

namespace {

void Write(const std::filesystem::path& file, const json& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content.dump(2);
}

// A hub model with the marker's two anchors and its body.
json Model(int characterId) {
    return {{"Name", "HubModel" + std::to_string(characterId)},
            {"Children", json::array({{{"Name", "select"}}, {{"Name", "select_quan"}}, {{"Name", "body"}}})}};
}

json Scene(const HubFixture::Islands& islands) {
    json objects = json::array();
    json islandConfigs = json::array();
    json targets = json::array();
    for (const char* name : {"Prepare", "RunStart", "Level0", "Party", "PartyScore", "CommingSoon"}) {
        objects.push_back({{"Name", std::string("Target") + name}});
        targets.push_back(std::string("Target") + name);
    }
    for (std::size_t i = 0; i < islands.size(); ++i) {
        const std::string name = "Island" + std::to_string(i);
        json slots = json::array();
        for (std::size_t j = 0; j < islands[i].size(); ++j) {
            const int id = islands[i][j];
            slots.push_back(
                {{"Name", "Slot" + std::to_string(id)},
                 {"Transform", {{"Position", {static_cast<float>(j), 0.0f, 0.0f}}}},
                 {"Components", json::array({{{"Type", "EduCharacterTag"}, {"CharacterId", id}}})},
                 {"Children", json::array({{{"Name", "CameraTarget"}}})}});
        }
        objects.push_back({{"Name", name},
                           {"Transform", {{"Position", {4.0f * static_cast<float>(i), 0.0f, 10.0f}}}},
                           {"Children", json::array({{{"Name", "Characters"}, {"Children", slots}},
                                                     {{"Name", "ViewTarget"}}})}});
        islandConfigs.push_back({{"ThemeType", static_cast<int>(i % 8)},
                                 {"IslandObject", name},
                                 {"CharacterParent", name + "/Characters"}});
        targets.push_back(name + "/ViewTarget");
    }
    for (const char* name : {"PartyIsland", "SelectEffect", "SelectCircle", "LogoPositions"}) {
        objects.push_back({{"Name", name}});
    }
    objects.push_back({{"Name", "Logo"}, {"Children", json::array({{{"Name", "Zh"}}, {{"Name", "Other"}}})}});
    objects.push_back({{"Name", "HubCamera"}, {"Components", json::array({{{"Type", "Camera"}}})}});
    objects.push_back(
        {{"Name", "EduManager"},
         {"Components",
          json::array(
              {{{"Type", "EduManager"},
                {"SelectEffect", "SelectEffect"},
                {"SelectCircle", "SelectCircle"},
                {"Config",
                 {{"IslandConfigList", islandConfigs},
                  {"PartyBaseObject", "PartyIsland"},
                  {"CameraConfig", {{"CameraController", "HubCamera"}, {"ThemeTargetPositionList", targets}}},
                  {"LogoConfig", {{"Logo", "Logo"}, {"LogoPositionRoot", "LogoPositions"}}}}}}})}});
    return {{"Objects", objects}};
}

} // namespace

HubFixture::HubFixture() : m_listener(std::make_unique<Listener>()) {
    engine::Log::SetEcho(false);
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = m_generated.Path();
    settings.DataPath = m_data.Path();
    auto device = std::make_unique<engine::HeadlessBackend>();
    m_device = device.get();
    settings.Device = std::move(device);
    m_engine = std::make_unique<engine::Engine>(std::move(settings));
    AttachGame(*m_engine);
    TestWorld::LoadRecords();
}

HubFixture::~HubFixture() = default;

void HubFixture::OpenHub(const Islands& islands) {
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    for (const std::vector<int>& island : islands) {
        for (const int id : island) {
            const std::string path =
                Util::GetEduCharacterPrefabPath(characters.GetCharacterElementData(id).TypeId);
            Write(m_generated.Path() / (path + ".json"), Model(id));
        }
    }
    Write(m_generated.Path() / "Scenes/EduFixture.json", Scene(islands));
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
    throw std::logic_error("the fixture hub has no slot for character " + std::to_string(characterId));
}

int HubFixture::Posts(MessageType message) const {
    const auto it = m_listener->Posts.find(message);
    return it == m_listener->Posts.end() ? 0 : it->second;
}
