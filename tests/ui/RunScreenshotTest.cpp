// The run's screens as a player meets them, drawn through a hidden window over the real run
// scene in English and in simplified Chinese and saved as screenshots/<screen>-<language>.png
// in the build folder: the tutorial's first message, the run display mid-run, the pause, the
// relive offer counting down, the double-up offer, the score screen with the run's missions
// (and its share) and the share pause after a new animal's catch, also for a description
// that must break between words. The buttons are tapped where they are drawn; every text
// fits its box and the game warns of nothing.
#include "ScreenAreas.h"
#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/types/ThemeType.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "services/AdManager.h"
#include "services/LocalizationManager.h"
#include "support/RunStart.h"
#include "support/ScreenshotHarness.h"
#include "support/WaitingAnimal.h"
#include "ui/RunScreenView.h"
#include "ui/UiLayer.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The beach's little crab, whose monkey leap swings it over everything ahead.
constexpr int MonkeyLeapType = 4;

class RunScreenshot : public ::testing::TestWithParam<ScreenshotLanguage> {
protected:
    // Boots in the run scene, or, for a fresh player, in the tutorial, with these numbers
    // in the store.
    void Boot(bool tutorialFinished, std::vector<std::pair<std::string, int>> stored = {}) {
        GameHarness::Options game{.TutorialFinished = tutorialFinished, .StoredInts = std::move(stored)};
        if (tutorialFinished) {
            game.FirstScene = SceneType::RunScene;
        }
        m_shots = std::make_unique<ScreenshotHarness>(
            ScreenshotHarness::Options{.Game = std::move(game), .Locale = GetParam().Locale});
    }
    void TearDown() override {
        if (m_shots && m_shots->Ready()) {
            EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
        }
        m_shots.reset();
    }

    engine::Texture Shot(const std::string& screen) { return m_shots->Shot(screen + "-" + GetParam().Name); }

    static engine::GameObject& Root(UiLayerType type) {
        return *UiManager::Instance()->GetLayer(type)->GetGameObject();
    }
    static bool Shown(UiLayerType type) { return UiManager::Instance()->GetLayer(type)->IsShow(); }
    // The first object of the layer named `name`, at any depth.
    static engine::GameObject& Part(UiLayerType type, const char* name) {
        engine::GameObject* part = Named(Root(type), name);
        EXPECT_NE(part, nullptr) << name;
        return part ? *part : Root(type);
    }
    static engine::GameObject* Named(engine::GameObject& root, std::string_view name) {
        for (engine::Transform* child : root.GetTransform().Children()) {
            engine::GameObject& object = *child->GetGameObject();
            if (object.Name() == name) {
                return &object;
            }
            if (engine::GameObject* found = Named(object, name)) {
                return found;
            }
        }
        return nullptr;
    }
    static std::string TextOf(UiLayerType type, const char* name) {
        return Part(type, name).GetComponent<engine::Label>()->Text();
    }
    static RunGameState& Game() { return *RunStateManager::Current().Game; }
    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }

    // Steps as a player who closes every share pause, until `done` holds; whether it did.
    template <class Done>
    bool PlayUntil(Done done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            StepPlaying(m_shots->Engine());
        }
        return done();
    }

    // Plays into the run, where an animal the player has never had waits ahead of the leader;
    // whether its catch paused the run for its share (shown for half a second).
    bool CatchANewAnimal() {
        if (!StepToPlay(m_shots->Engine())) {
            return false;
        }
        GameGlobalConfig::Instance()->GlobalGode = true;
        const engine::Transform& leader = *MainManager::Instance()->Character->Controller.Transform;
        const glm::vec3 ahead = leader.Position() + glm::vec3(7.0f, 0.0f, 0.0f);
        PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
        for (int frame = 0; frame < 180 && !Shown(UiLayerType::SharePauseLayer); ++frame) {
            m_shots->Step();
        }
        if (!Shown(UiLayerType::SharePauseLayer)) {
            return false;
        }
        m_shots->Step(30);
        return true;
    }

    std::unique_ptr<ScreenshotHarness> m_shots;
};

TEST_P(RunScreenshot, TheTutorialOpensOnItsFirstMessage) {
    Boot(false);
    if (!m_shots->Ready()) {
        return;
    }
    ASSERT_TRUE(StepToPlay(m_shots->Engine()));
    m_shots->Step(20);
    Shot("tutorial-message");

    EXPECT_TRUE(Part(UiLayerType::GameLayer, "GameMessagePanel").ActiveSelf());
    EXPECT_EQ(TextOf(UiLayerType::GameLayer, "MessageText"),
              LocalizationManager::Instance()->CurTextBank().GetTutorialMessage(0));
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::GameLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::GameLayer));
}

TEST_P(RunScreenshot, TheRunsScreensOverTheRun) {
    Boot(true);
    if (!m_shots->Ready()) {
        return;
    }
    // A player with savings: the run display starts from them.
    m_shots->Game().FinishStartUp();
    Records().SetGlobalCoinNum(2480);
    ASSERT_TRUE(StepToPlay(m_shots->Engine()));
    // The queue keeps its runners until the player's last one falls below.
    GameGlobalConfig::Instance()->GlobalGode = true;
    // Animals wait ahead of the leader until five run in the queue, and the head has
    // gathered half of what its ability needs: the gauge fills beside it.
    CharacterManager& queue = *MainManager::Instance()->Character;
    for (int frame = 0; frame < 300 && queue.QueueList().size() < 5; ++frame) {
        if (frame % 8 == 0) {
            const glm::vec3 ahead = queue.Controller.Transform->Position() + glm::vec3(7.0f, 0.0f, 0.0f);
            PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
        }
        StepPlaying(m_shots->Engine());
    }
    Records().SetValue(
        RecordDataType::CurCollectSkillElement,
        GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffReadyNeedSkillNumber / 2);
    StepPlaying(m_shots->Engine(), 60);
    Shot("run-display");
    EXPECT_TRUE(Part(UiLayerType::GameLayer, "GamePauseButtonPanel").ActiveSelf());
    EXPECT_TRUE(Part(UiLayerType::GameLayer, "GameMessagePanel").ActiveSelf()) << "a long herd's message";
    EXPECT_TRUE(Part(UiLayerType::GameLayer, "GameAbilityPanel").ActiveSelf());
    EXPECT_GE(std::stoi(TextOf(UiLayerType::GameBaseLayer, "CoinLabel")), 2480)
        << "the savings and the run's coins";
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::GameBaseLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::GameBaseLayer));
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::GameLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::GameLayer));

    m_shots->Tap(Part(UiLayerType::GameLayer, "PauseButton"));
    m_shots->Step(20);
    ASSERT_TRUE(Shown(UiLayerType::PauseLayer));
    Shot("pause");
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::PauseLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::PauseLayer));
    m_shots->Tap(Part(UiLayerType::PauseLayer, "ResumeButton"));
    m_shots->Step();
    ASSERT_EQ(Game().State, RunGameStateType::Play);

    // The run goes on long and far enough to be offered a relive and to complete the first
    // mission; then every runner falls. The relive is offered by coins or by an ad.
    Records().SetValue(RecordDataType::CurRunTime, DataBalance::Instance()->Config.ReliveMinTime + 1);
    // As the run's own count would book 300 m more: this run's, the best and the total.
    const int far = Records().GetIntValue(RecordDataType::CurDistance) + 300;
    Records().SetValue(RecordDataType::CurDistance, far);
    Records().SetValue(RecordDataType::SingleMostDistance,
                       std::max(far, Records().GetIntValue(RecordDataType::SingleMostDistance)));
    Records().AddValue(RecordDataType::GlobalDistance, 300);
    AdManager::Client() = LocalAdClient(true);
    const std::vector<int> members = MainManager::Instance()->Character->QueueList();
    for (const int id : members) {
        NotificationUtil::CharacterQueueMinus(id, CharacterQueueMinusType::CharacterDead);
    }
    ASSERT_TRUE(PlayUntil([] { return Shown(UiLayerType::ReliveLayer); }, 60));
    // Half a second of the five: the count-down reads 5.
    m_shots->Step(30);
    Shot("relive");
    EXPECT_EQ(TextOf(UiLayerType::ReliveLayer, "CountdownLabel"), "5");
    EXPECT_TRUE(Part(UiLayerType::ReliveLayer, "CoinMore").ActiveSelf());
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::ReliveLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::ReliveLayer));

    m_shots->Tap(Part(UiLayerType::ReliveLayer, "ReliveSkipButton"));
    ASSERT_TRUE(
        PlayUntil([] { return Shown(UiLayerType::DoubleupLayer) || Shown(UiLayerType::ScoreLayer); }, 120));
    ASSERT_GT(DataManager::Instance()->GetMissionData()->GetScoreMissionNumber(), 0)
        << "the run completed a mission";
    ASSERT_TRUE(Shown(UiLayerType::DoubleupLayer)) << "scored missions with an ad ready offer the double-up";
    m_shots->Step(30);
    Shot("doubleup");
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::DoubleupLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::DoubleupLayer));

    m_shots->Tap(Part(UiLayerType::DoubleupLayer, "WatchAdSkipButton"));
    ASSERT_TRUE(PlayUntil([] { return Shown(UiLayerType::ScoreLayer); }, 120));
    m_shots->Step(60);
    const engine::Texture scoreShot = Shot("run-score");
    const int scored = DataManager::Instance()->GetMissionData()->GetScoreMissionElementId(0);
    EXPECT_TRUE(Part(UiLayerType::ScoreLayer, "MissionScoreItem0").ActiveSelf());
    EXPECT_NE(Named(Part(UiLayerType::ScoreLayer, "MissionScoreItem0"), "MissionDescribeLabel")
                  ->GetComponent<engine::Label>()
                  ->Text()
                  .find(LocalizationManager::Instance()->CurTextBank().GetTaskDescribe(scored)),
              std::string::npos);
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::ScoreLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::ScoreLayer));
    // With coins to pay, the missions' change buttons are lit, and their white captions
    // still stand out: the button is dark enough for white text (a contrast of 4.5 or more).
    const glm::vec2 button = m_shots->ScreenPointOf(Part(UiLayerType::ScoreLayer, "MissionChangeButton"));
    const glm::vec2 canvas =
        (button - glm::vec2(ScreenshotHarness::Width, ScreenshotHarness::Height) * 0.5f) *
            (1080.0f / ScreenshotHarness::Width) +
        glm::vec2(90.0f, -30.0f);
    EXPECT_LT(uitest::colours::Luminance(ScreenshotHarness::CanvasPixel(scoreShot, canvas)), 0.18f)
        << "the change button's body";

    // The share button shares a picture of the whole score screen.
    const std::filesystem::path shared = m_shots->Game().DataDir() / "share.png";
    m_shots->Tap(Part(UiLayerType::ScoreLayer, "ShareButton"));
    m_shots->Step(2);
    EXPECT_TRUE(std::filesystem::exists(shared));
}

TEST_P(RunScreenshot, ACatchPausesTheRunForItsShare) {
    Boot(true);
    if (!m_shots->Ready()) {
        return;
    }
    ASSERT_TRUE(CatchANewAnimal());
    Shot("share-pause");
    // The poster was redrawn for the caught animal: its head icon is named by its type.
    const int caught = RunScreenView::Current().LastNewCharacterId;
    const std::string type =
        std::to_string(DataManager::Instance()->GetCharacterData()->GetCharacterType(caught));
    EXPECT_EQ(Part(UiLayerType::SharePauseLayer, "Icon").GetComponent<engine::Sprite>()->SpriteName(),
              std::string(3 - std::min<std::size_t>(3, type.size()), '0') + type);
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::SharePauseLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::SharePauseLayer));
    m_shots->Tap(Part(UiLayerType::SharePauseLayer, "SharePauseClosedButton"));
    m_shots->Step();
    EXPECT_EQ(Game().State, RunGameStateType::Play) << "the close button goes back to the run";
}

// A player who has found every animal but the beach's little crabs runs on the beach: the
// crab's share card says its monkey leap swings it over everything ahead ("一切。"), and
// the line breaks at the comma, not inside the word with its stop alone below.
TEST_P(RunScreenshot, TheMonkeyLeapsShareCardBreaksItsLinesBetweenWords) {
    std::vector<std::pair<std::string, int>> stored{{"StartTheme", static_cast<int>(ThemeType::ThemeBeach)}};
    for (int id = 1; id < 750; ++id) {
        if (id / 10 != MonkeyLeapType) {
            stored.emplace_back("CharacterData" + std::to_string(id) + "Finded", 1);
        }
    }
    Boot(true, std::move(stored));
    if (!m_shots->Ready()) {
        return;
    }
    ASSERT_TRUE(CatchANewAnimal());
    Shot("share-pause-leap");
    const int caught = RunScreenView::Current().LastNewCharacterId;
    ASSERT_EQ(DataManager::Instance()->GetCharacterData()->GetCharacterType(caught), MonkeyLeapType);
    engine::Label& describe =
        *Part(UiLayerType::SharePauseLayer, "DescribeLabel").GetComponent<engine::Label>();
    EXPECT_EQ(describe.Text(), LocalizationManager::Instance()->CurTextBank().GetCharacterDescribe(caught));
    ASSERT_GE(describe.LineCount(), 2) << "the description fills more than a line";
    for (int n = 0; n < describe.LineCount(); ++n) {
        EXPECT_GE(describe.LineText(n).size(), 4u) << "line " << n << " is a word's end left alone";
    }
    ScreenshotHarness::ExpectTextsFit(Root(UiLayerType::SharePauseLayer));
    m_shots->ExpectTextsApart(Root(UiLayerType::SharePauseLayer));
}

INSTANTIATE_TEST_SUITE_P(Languages, RunScreenshot, testing::ValuesIn(ShotLanguages),
                         [](const testing::TestParamInfo<ScreenshotLanguage>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
