// The run's screens drawn through a hidden window over the real run scene, in English and
// in simplified Chinese, and saved as screenshots/<screen>-<language>.png in the build
// folder: the tutorial's first message with its hint, the run display mid-run, the pause,
// the relive offer counting down and the share pause. Every text fits its box.
#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "frame/types/SceneType.h"
#include "run/state/RunStateManager.h"
#include "services/AdManager.h"
#include "services/ShareManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "ui/UiManager.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

struct Language {
    const char* Locale;
    const char* Name;
};

class RunScreenshot : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        std::unique_ptr<engine::WindowBackend> window = enginetest::OpenHiddenWindow(Width, Height);
        if (!window) {
            return;
        }
        m_window = window.get();
        setenv("SDL_PREFERRED_LOCALES", GetParam().Locale, 1);
        GameHarness::Options options;
        options.TutorialFinished = true;
        options.FirstScene = SceneType::RunScene;
        options.Device = std::move(window);
        m_game = std::make_unique<GameHarness>(std::move(options));
    }
    void TearDown() override {
        m_game.reset();
        unsetenv("SDL_PREFERRED_LOCALES");
    }

    void Shot(const std::string& name) {
        std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
        ASSERT_TRUE(shot.has_value());
        const std::filesystem::path folder =
            std::filesystem::path(TAGALONG_CHILD_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        shot->SavePng(folder / (name + "-" + GetParam().Name + ".png"));
    }

    // Every label of the layer prints inside its box.
    void ExpectTextsFit(UiLayerType type) {
        std::vector<engine::Label*> labels;
        UiManager::Instance()->GetLayer(type)->GetGameObject()->GetComponentsInChildren(labels);
        for (engine::Label* label : labels) {
            const glm::vec2 printed = label->PrintedSize();
            EXPECT_LE(printed.x, label->Size().x + 0.5f)
                << label->GetGameObject()->Name() << ": " << label->Text();
            EXPECT_LE(printed.y, label->Size().y + 0.5f)
                << label->GetGameObject()->Name() << ": " << label->Text();
        }
    }

    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }

    engine::WindowBackend* m_window = nullptr;
    std::unique_ptr<GameHarness> m_game;
};

TEST_P(RunScreenshot, TheRunsScreensOverTheRun) {
    if (!m_game) {
        return;
    }
    ASSERT_TRUE(StepToPlay(m_game->Engine()));
    UiManager* ui = UiManager::Instance();
    Records().SetGlobalCoinNum(2480);

    DataManager::Instance()->GetGameData()->HasFinishTutorial = false;
    ui->ShowLayer(UiLayerType::GameLayer);
    ui->ShowLayer(UiLayerType::GameBaseLayer);
    m_game->Step(20);
    Shot("tutorial-message");
    ExpectTextsFit(UiLayerType::GameLayer);

    DataManager::Instance()->GetGameData()->HasFinishTutorial = true;
    Records().SetValue(RecordDataType::CurCollectSkillElement, 6);
    m_game->Step(150);
    Shot("run-display");
    ExpectTextsFit(UiLayerType::GameBaseLayer);

    RunStateManager::Current().Game->Pause();
    ui->ShowLayer(UiLayerType::PauseLayer);
    m_game->Step(30);
    Shot("pause");
    ExpectTextsFit(UiLayerType::PauseLayer);
    ui->HideLayer(UiLayerType::PauseLayer);
    m_game->Step(30);

    AdManager::Client() = LocalAdClient(true);
    RunStateManager::Current().Game->ReliveAnswer();
    ui->HideLayer(UiLayerType::GameLayer);
    ui->ShowLayer(UiLayerType::ReliveLayer);
    // The window's frames take their real time: a few frames finish the opening tween.
    m_game->Step(3);
    Shot("relive");
    ExpectTextsFit(UiLayerType::ReliveLayer);
    ui->HideLayer(UiLayerType::ReliveLayer);
    m_game->Step(30);

    const int id = DataBalance::Instance()->Config.FirstFindCharacter;
    RunStateManager::Current().Game->LastNewCharacterId = id;
    ShareManager::UpdateCharacterTexture(DataManager::Instance()->GetCharacterData()->GetCharacterType(id));
    ui->ShowLayer(UiLayerType::SharePauseLayer);
    m_game->Step(30);
    Shot("share-pause");
    ExpectTextsFit(UiLayerType::SharePauseLayer);

    std::vector<std::string> warnings;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.Level >= engine::LogLevel::Warning) {
            warnings.push_back(line.Text);
        }
    }
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, RunScreenshot,
                         testing::Values(Language{"en_US", "en"}, Language{"zh_CN", "zh"}),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
