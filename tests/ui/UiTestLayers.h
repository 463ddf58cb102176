// Screen manager fixtures: a game without a scene but with the English text bank, a screen
// manager on an object with a UI root and one root per configured layer (the loading
// screen's with its tip text), and stand-ins for the screens of later
// work: a tweened screen (its root stays on until its hide animation ends) and a pop-up
// that turns itself away inside its own Show, as an offer with nothing to offer does.
#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/Label.h"
#include "frame/ClassFactory.h"
#include "services/LocalizationManager.h"
#include "support/BareGame.h"
#include "support/TestWorld.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/LoadingUiLayer.h"
#include "ui/PopBgUiLayer.h"
#include "ui/UiLayer.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

class TweenedTestLayer final : public UiLayer {
public:
    using UiLayer::UiLayer;
    void Show() override {
        if (m_show) {
            return;
        }
        m_show = true;
        GetGameObject()->SetActive(true);
    }
    // The reverse tween plays: the root stays on until the hide event.
    void Hide() override { m_show = false; }
    void Update() override { ++Updates; }
    int Updates = 0;
};

class SkippingTestLayer final : public UiLayer {
public:
    using UiLayer::UiLayer;
    void Show() override {
        m_show = true;
        GetGameObject()->SetActive(true);
        UiManager::Instance()->HideLayer(m_config.Type);
    }
    void Hide() override {
        m_show = false;
        GetGameObject()->SetActive(false);
    }
};

struct LayerRow {
    UiLayerType Type;
    bool IsPopLayer;
};

class UiManagerFixture : public ::testing::Test {
protected:
    // The splash, the loading screen, tweened screens (3 and 5 pop-ups, 7 not), the
    // unused slot, the self-skipping pop-up 9 and the background.
    static constexpr LayerRow Layers[] = {
        {UiLayerType::AppLoadingLayer, false},    {UiLayerType::LoadingLayer, false},
        {UiLayerType::SettingLayer, true},        {static_cast<UiLayerType>(4), false},
        {UiLayerType::PopularityLayer, true},     {UiLayerType::MissionLayer, false},
        {UiLayerType::VendingMachineLayer, true}, {UiLayerType::PopBgLayer, false},
    };

    UiManagerFixture() {
        // The shipped splash, loading screen and background; test screens in the other slots.
        ClassFactory& factory = m_game.Game().Factory();
        factory.UiLayers = {};
        factory.UiLayers.Register<AppLoadingUiLayer>(static_cast<int>(UiLayerType::AppLoadingLayer));
        factory.UiLayers.Register<LoadingUiLayer>(static_cast<int>(UiLayerType::LoadingLayer));
        factory.UiLayers.Register<PopBgUiLayer>(static_cast<int>(UiLayerType::PopBgLayer));
        factory.UiLayers.RegisterFallback<EmptyUiLayer>();
        factory.UiLayers.Register<TweenedTestLayer>(static_cast<int>(UiLayerType::SettingLayer));
        factory.UiLayers.Register<TweenedTestLayer>(static_cast<int>(UiLayerType::PopularityLayer));
        factory.UiLayers.Register<TweenedTestLayer>(static_cast<int>(UiLayerType::MissionLayer));
        factory.UiLayers.Register<SkippingTestLayer>(static_cast<int>(UiLayerType::VendingMachineLayer));
        engine::World& world = m_game.Engine().GetWorld();
        auto* localization =
            world.CreateGameObject("LocalizationManager")->AddComponent<LocalizationManager>();
        localization->Load(
            engine::FieldReader(TestWorld::StartUpFields("LocalizationManager"), "AppLoaddingScene"));
        localization->FirstInit(LanguageType::English);
        engine::GameObject* object = world.CreateGameObject("UiManager");
        m_manager = object->AddComponent<UiManager>();
        engine::GameObject* root = world.CreateGameObject("UI Root", &object->GetTransform());
        world.CreateGameObject("Camera", &root->GetTransform())->SetTag("UICamera");
        for (const LayerRow& row : Layers) {
            const std::string name = "Layer" + std::to_string(static_cast<int>(row.Type));
            engine::GameObject* layer = world.CreateGameObject(name, &root->GetTransform());
            layer->SetActive(row.Type == UiLayerType::AppLoadingLayer);
            if (row.Type == UiLayerType::LoadingLayer) {
                world.CreateGameObject("TipText", &layer->GetTransform())->AddComponent<engine::Label>();
            }
            UiLayerConfig config;
            config.Type = row.Type;
            config.LayerPath = "UI Root/" + name;
            config.IsPopLayer = row.IsPopLayer;
            m_manager->Config.LayerList.push_back(config);
        }
    }

    engine::GameObject* Root(UiLayerType type) const {
        return m_manager->GetGameObject()->FindChild("UI Root/Layer" +
                                                     std::to_string(static_cast<int>(type)));
    }
    bool Shown(UiLayerType type) const { return m_manager->GetLayer(type)->IsShow(); }
    bool Active(UiLayerType type) const { return Root(type)->ActiveSelf(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_game.Engine().Step();
        }
    }

    BareGame m_game;
    UiManager* m_manager = nullptr;
};

} // namespace uitest
