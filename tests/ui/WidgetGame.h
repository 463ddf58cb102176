// A game for the label and picture widget tests: the real content on a headless engine
// (or a given device), a manual wall clock, and the text bank of a chosen language, without
// the start-up routine. Helpers make toolkit labels and read the shipped banks.
#pragma once

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/HiddenWindow.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Label.h"
#include "engine/window/WindowBackend.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationDataElement.h"
#include "services/LocalizationManager.h"
#include "support/TestWorld.h"

#include <memory>
#include <string>

class WidgetGame {
public:
    explicit WidgetGame(LanguageType language = LanguageType::English,
                        std::unique_ptr<engine::Backend> device = nullptr);
    // A game drawing on a hidden window of that size; null, with the test marked skipped,
    // where no GL context can be made. A positive `frameSeconds` makes every frame last that
    // long, so that animations stand where the frame count says.
    static std::unique_ptr<WidgetGame> OnHiddenWindow(LanguageType language, int width, int height,
                                                      double frameSeconds = 0.0) {
        std::unique_ptr<engine::WindowBackend> window =
            enginetest::OpenHiddenWindow(width, height, frameSeconds);
        return window ? std::make_unique<WidgetGame>(language, std::move(window)) : nullptr;
    }

    engine::Engine& Engine() { return m_world.Engine(); }
    engine::World& World() { return m_world.World(); }
    engine::ManualWallClock& Clock() { return m_world.Clock(); }
    // The window of a game made on one.
    engine::WindowBackend& Window() { return dynamic_cast<engine::WindowBackend&>(Engine().Device()); }
    const LocalizationDataElement& Bank() const;
    void Step(int frames = 1) { m_world.Step(frames); }

    // A new object carrying a toolkit label (under `parent`, if given).
    engine::Label* NewLabel(const std::string& name, engine::GameObject* parent = nullptr);

private:
    TestWorld m_world;
};

inline WidgetGame::WidgetGame(LanguageType language, std::unique_ptr<engine::Backend> device)
    : m_world({.Device = std::move(device), .ClockTicks = TestStartTicks, .Seed = 1234}) {
    m_world.AttachGame();
    auto* manager = m_world.MakeWith<LocalizationManager>("LocalizationManager");
    manager->Load(engine::FieldReader(TestWorld::StartUpFields("LocalizationManager"), "AppLoaddingScene"));
    manager->FirstInit(language);
}

inline const LocalizationDataElement& WidgetGame::Bank() const {
    return LocalizationManager::Instance()->CurTextBank();
}

inline engine::Label* WidgetGame::NewLabel(const std::string& name, engine::GameObject* parent) {
    return m_world.MakeWith<engine::Label>(name, parent);
}
