// The score screen with scored missions, coins and new friends, the mission preview, the
// tutorial's first score, the special-box offer and the free relive, drawn through a hidden
// window over the hub on the booted game, in English and in simplified Chinese, and saved as
// screenshots/<screen>-<language>.png in the build folder. Chosen pixels and the areas of the
// text colours show that each part drew where the player expects it and that the texts fit
// their places.
#include "CanvasPixels.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "run/state/RunStateManager.h"
#include "support/ScreenshotHarness.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Width = ScreenshotHarness::Width;
constexpr int Height = ScreenshotHarness::Height;

class ScoreScreenshot : public ::testing::TestWithParam<ScreenshotLanguage> {
protected:
    void SetUp() override {
        if (!m_shots.Ready()) {
            return;
        }
        m_shots.Game().FinishStartUp();
        // The screens are shot on their own, without the start-up splash.
        UiManager::Instance()->HideLayer(UiLayerType::AppLoadingLayer);
    }
    void TearDown() override {
        if (m_shots.Ready()) {
            EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
        }
    }

    engine::Texture Shot(const std::string& name) { return m_shots.Shot(name + "-" + GetParam().Name); }
    static glm::vec4 At(const engine::Texture& shot, glm::vec2 point) {
        return ScreenshotHarness::CanvasPixel(shot, point);
    }
    static int Count(const engine::Texture& shot, glm::vec2 center, glm::vec2 size,
                     const std::function<bool(const glm::vec4&)>& test) {
        return uitest::CountCanvasPixels(shot, {Width, Height}, center, size, test);
    }
    static bool Cream(const glm::vec4& c) { return c.x > 0.9f && c.y > 0.85f && c.z > 0.7f; }
    static bool Ink(const glm::vec4& c) { return c.x < 0.35f && c.y < 0.35f && c.z < 0.45f; }
    static bool Grey(const glm::vec4& c) { return c.x < 0.7f && c.z > c.x && c.z - c.x < 0.2f; }
    static bool Orange(const glm::vec4& c) { return c.x > 0.75f && c.y > 0.3f && c.y < 0.6f && c.z < 0.3f; }

    static engine::GameObject* Show(UiLayerType type) {
        UiManager::Instance()->ShowLayer(type);
        return UiManager::Instance()->GetLayer(type)->GetGameObject();
    }
    void Step(int frames) { m_shots.Step(frames); }

    ScreenshotHarness m_shots{{.Game = {.TutorialFinished = true}, .Locale = GetParam().Locale}};
};

TEST_P(ScoreScreenshot, TheScoreScreenListsTheRunsMissionsCoinsAndFriends) {
    if (!m_shots.Ready()) {
        return;
    }
    RecordData& records = *DataManager::Instance()->GetRecordData();
    MissionData& missions = *DataManager::Instance()->GetMissionData();
    records.AddValue(RecordDataType::GlobalDistance, 300);
    records.AddValue(RecordDataType::GlobalSaveCharacterNum, 3);
    missions.UpdateActivityMissionState();
    missions.UpdateScoreMission();
    records.SetValue(RecordDataType::CurDistance, 1284);
    records.SetValue(RecordDataType::SingleMostDistance, 2650);
    for (const int id : {10, 20, 350}) {
        RunStateManager::Current().Character->SaveCharacter(id);
    }
    engine::GameObject* root = Show(UiLayerType::ScoreLayer);
    // Each scored mission's coins draw once, while they stamp in and after.
    for (const int frames : {8, 82}) {
        Step(frames);
        std::vector<engine::Label*> labels;
        root->GetComponentsInChildren(labels);
        for (const char* row : {"MissionScoreItem0", "MissionScoreItem1"}) {
            SCOPED_TRACE(row);
            const auto drawn = std::count_if(labels.begin(), labels.end(), [&](engine::Label* label) {
                const engine::GameObject& object = *label->GetGameObject();
                const engine::Transform* parent = object.GetTransform().Parent();
                const bool inRow =
                    parent && (parent->GetGameObject()->Name() == row ||
                               (parent->Parent() && parent->Parent()->GetGameObject()->Name() == row));
                return inRow && object.Name() == "MissionAddIconLabel" && object.ActiveInHierarchy() &&
                       label->FinalAlpha() >= 0.05f;
            });
            EXPECT_EQ(drawn, 1) << "after " << frames << " more frames";
        }
    }
    const engine::Texture shot = Shot("score");

    // Five missions listed: the card runs from 491 above the middle to 651 below, clear of
    // the run display's top bar.
    EXPECT_TRUE(Cream(At(shot, {-440, 440}))) << "the card's top";
    EXPECT_TRUE(Cream(At(shot, {-440, -600}))) << "the card's foot";
    EXPECT_GT(Count(shot, {40, 396}, {640, 120}, Ink), 200) << "the distance";
    EXPECT_GT(Count(shot, {-10, 306}, {60, 50}, Grey), 20) << "\"Best\" ends beside its number";
    EXPECT_GT(Count(shot, {120, 306}, {100, 50}, Grey), 20) << "the best distance";
    const glm::vec4 replay = At(shot, {215, -540});
    EXPECT_GT(replay.y, replay.x + 0.2f) << "the green replay button in the card's foot";
    EXPECT_TRUE(Cream(At(shot, {-440, -450}))) << "the card beside its buttons";
    EXPECT_GT(Count(shot, {270, 171}, {170, 70}, Orange), 60) << "the first scored mission's coins";
    EXPECT_GT(Count(shot, {-75, 171}, {500, 120}, Ink), 60) << "the first scored mission's text";
    EXPECT_GT(Count(shot, {-360, 641}, {120, 120}, [](const glm::vec4& c) { return c.x + c.y + c.z > 1.2f; }),
              200)
        << "the first friend's head over the dim background";
    ScreenshotHarness::ExpectTextsFit(*root);
    m_shots.ExpectTextsApart(*root);
}

TEST_P(ScoreScreenshot, TheMissionPreviewShowsTheMissionsAndTheStartButton) {
    if (!m_shots.Ready()) {
        return;
    }
    engine::GameObject* root = Show(UiLayerType::StartShowMissionLayer);
    Step(60);
    const engine::Texture shot = Shot("mission-preview");

    EXPECT_TRUE(Cream(At(shot, {-440, -300}))) << "the card";
    for (const float row : {220.0f, 70.0f, -80.0f}) {
        SCOPED_TRACE(row);
        EXPECT_GT(Count(shot, {-120, row}, {600, 120}, Ink), 60) << "the mission's text";
    }
    const glm::vec4 start = At(shot, {200, -270});
    EXPECT_GT(start.y, start.x + 0.2f) << "the green start button";
    // A mission too long for one line reads on two at the row's size, not shrunk on one.
    std::vector<engine::Label*> labels;
    root->GetComponentsInChildren(labels);
    for (engine::Label* label : labels) {
        if (label->GetGameObject()->ActiveInHierarchy() &&
            label->GetGameObject()->Name().starts_with("Describe")) {
            SCOPED_TRACE(label->Text());
            EXPECT_GT(label->ShrinkScale(), 0.99f);
        }
    }
    ScreenshotHarness::ExpectTextsFit(*root);
    m_shots.ExpectTextsApart(*root);
}

TEST_P(ScoreScreenshot, TheFirstScoreShowsTheFirstFriendAndItsCoins) {
    if (!m_shots.Ready()) {
        return;
    }
    engine::GameObject* root = Show(UiLayerType::FirstScoreLayer);
    Step(60);
    const engine::Texture shot = Shot("first-score");

    EXPECT_TRUE(Cream(At(shot, {-400, -440}))) << "the card";
    EXPECT_GT(Count(shot, {100, -150}, {360, 130}, Orange), 200) << "the reward";
    EXPECT_GT(Count(shot, {0, -30}, {600, 80}, Ink), 60) << "the friend's name";
    ScreenshotHarness::ExpectTextsFit(*root);
    m_shots.ExpectTextsApart(*root);
}

// The special-box offer and the tutorial's free relive: each card with its texts in place.
TEST_P(ScoreScreenshot, TheOpenBoxAndFreeReliveCardsReadClearly) {
    if (!m_shots.Ready()) {
        return;
    }
    for (const auto& [type, name] : {std::pair{UiLayerType::OpenBoxLayer, "open-box"},
                                     std::pair{UiLayerType::FreeReliveLayer, "free-relive"}}) {
        SCOPED_TRACE(name);
        engine::GameObject* root = Show(type);
        Step(60);
        Shot(name);
        ScreenshotHarness::ExpectTextsFit(*root);
        m_shots.ExpectTextsApart(*root);
        UiManager::Instance()->HideLayer(type);
        Step(60);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScoreScreenshot, testing::ValuesIn(ShotLanguages),
                         [](const testing::TestParamInfo<ScreenshotLanguage>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
