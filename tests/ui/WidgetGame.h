// A game for the label and picture widget tests: the real content on a headless engine
// (or a given device), a manual wall clock, and the text bank of a chosen language, without
// the start-up routine. Helpers make toolkit labels and read the shipped banks.
#pragma once

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Label.h"
#include "frame/context/GameContext.h"
#include "frame/types/LanguageType.h"
#include "game/GameBoot.h"
#include "services/LocalizationDataElement.h"
#include "services/LocalizationManager.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace widgettest {

// The localization manager's fields in the start-up scene.
inline nlohmann::json ShippedLocalizationFields() {
    std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / "Scenes/AppLoaddingScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const nlohmann::json& object : scene["Objects"]) {
        for (const nlohmann::json& component : object["Components"]) {
            if (component["Type"] == "LocalizationManager") {
                return component;
            }
        }
    }
    throw std::runtime_error("the start-up scene has no LocalizationManager");
}

} // namespace widgettest

class WidgetGame {
public:
    explicit WidgetGame(LanguageType language = LanguageType::English,
                        std::unique_ptr<engine::Backend> device = nullptr);
    ~WidgetGame();

    engine::Engine& Engine() { return *m_engine; }
    engine::World& World() { return m_engine->GetWorld(); }
    engine::ManualWallClock& Clock() { return *m_clock; }
    const LocalizationDataElement& Bank() const;
    void Step(int frames = 1);

    // A new object carrying a toolkit label (under `parent`, if given).
    engine::Label* NewLabel(const std::string& name, engine::GameObject* parent = nullptr);

private:
    TempDir m_data;
    engine::ManualWallClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};

inline WidgetGame::WidgetGame(LanguageType language, std::unique_ptr<engine::Backend> device) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Guard::SetFatal(true);
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
    settings.DataPath = m_data.Path();
    // 2026-12-18 12:00 local.
    auto clock = std::make_unique<engine::ManualWallClock>(639'331'920'000'000'000);
    m_clock = clock.get();
    settings.Clock = std::move(clock);
    settings.Device = std::move(device);
    settings.Seed = 1234;
    m_engine = std::make_unique<engine::Engine>(std::move(settings));
    AttachGame(*m_engine);
    auto* manager = World().CreateGameObject("LocalizationManager")->AddComponent<LocalizationManager>();
    const nlohmann::json fields = widgettest::ShippedLocalizationFields();
    manager->Load(engine::FieldReader(fields, "AppLoaddingScene"));
    manager->FirstInit(language);
}

inline WidgetGame::~WidgetGame() {
    m_engine.reset();
    engine::Guard::SetFatal(false);
}

inline const LocalizationDataElement& WidgetGame::Bank() const {
    return LocalizationManager::Instance()->CurTextBank();
}

inline void WidgetGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_engine->Step();
    }
}

inline engine::Label* WidgetGame::NewLabel(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = World().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    return object->AddComponent<engine::Label>();
}
