// The hub as a player past its tutorial sees it, in English and simplified Chinese: the
// whole hub around the start island (the logo in the player's language over it), the
// start island framed with its animals, the party island during a race, and each of the
// eight islands open and framed, each in a look of its own. Each view is
// the one the hub scene tunes for it; saved as screenshots/hub-<view>-<language>.png.
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "frame/Util.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "hub/EduConfig.h"
#include "hub/EduManager.h"
#include "support/HubViews.h"
#include "support/ScreenshotHarness.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int HubFrameLimit = 900;
constexpr int IslandCount = 8;
// An hour and a half of ticks: the open islands' machines have filled their coin piles.
constexpr std::int64_t AwayTicks = 90LL * 60 * 10'000'000;

// A player some days in: four islands open (the city at level 2), two of every three
// animals found.
GameHarness::Options Player() {
    GameHarness::Options options{.TutorialFinished = true, .FirstScene = SceneType::EduScene};
    options.StoredInts = {{"HasFinishEduSelectTutorial", 1},
                          {"Theme0Level", 2},
                          {"Theme1Level", 1},
                          {"Theme2Level", 1},
                          {"Theme4Level", 1}};
    for (int id = 1; id < 750; ++id) {
        if (id % 3 != 2) {
            options.StoredInts.emplace_back("CharacterData" + std::to_string(id) + "Finded", 1);
        }
    }
    return options;
}

class HubScreenshot : public ::testing::TestWithParam<ScreenshotLanguage> {
protected:
    void SetUp() override {
        m_shots.emplace(
            ScreenshotHarness::Options{.Game = Player(), .Locale = GetParam().Locale, .DrawOnlyShots = true});
        if (!m_shots->Ready()) {
            GTEST_SKIP() << "no GL context";
        }
        m_shots->Game().FinishStartUp();
        m_shots->Game().Clock().Advance(AwayTicks);
        EduStateManager& hub = GameContext::Current().Get<EduStateManager>();
        for (int frame = 0; frame < HubFrameLimit && hub.State != EduState::Level0; ++frame) {
            m_shots->Step();
        }
        ASSERT_EQ(hub.State, EduState::Level0)
            << "the whole hub did not show in " << HubFrameLimit << " frames";
        // The open islands show their unlocked look, as the hub's islands set it when they are
        // made; then the looks and the animals' idle clips settle.
        for (const int open : {0, 1, 2, 4}) {
            Util::AnimatorSetInteger(*FindScenePath(World(), hubviews::IslandObject(open))
                                          ->GetGameObject()
                                          ->GetComponent<engine::Animator>(),
                                     "state", 2);
        }
        m_shots->Step(30);
    }

    engine::World& World() { return m_shots->Game().World(); }

    void Shoot(const std::string& view, const hubviews::View& at) {
        hubviews::JumpTo(World(), at);
        m_shots->Step();
        hubviews::JumpTo(World(), at);
        m_lastShot = m_shots->Shot("hub-" + view + "-" + GetParam().Name);
    }

    // The mean colour of the middle of a frame, where the framed island's ground shows
    // between its landmarks and animals.
    static glm::vec3 IslandGround(const engine::Texture& shot) {
        glm::vec3 sum(0.0f);
        int count = 0;
        for (int y = shot.Height() / 3; y < shot.Height() * 2 / 3; y += 4) {
            for (int x = shot.Width() / 4; x < shot.Width() * 3 / 4; x += 4) {
                sum += glm::vec3(shot.GetPixel(x, y));
                ++count;
            }
        }
        return sum / static_cast<float>(count);
    }

    std::optional<ScreenshotHarness> m_shots;
    std::optional<engine::Texture> m_lastShot;
};

TEST_P(HubScreenshot, OverviewIslandAndPartyRace) {
    Shoot("overview", hubviews::Level0(World(), 0));
    GameContext::Current().Get<EduStateManager>().State = EduState::Level1;
    Shoot("island", hubviews::Level1(World(), 0));
    engine::Transform& slot =
        *FindScenePath(World(), hubviews::HubConfig().at("IslandConfigList").at(0).at("CharacterParent"))
             ->GetChild(6);
    Shoot("character", hubviews::Level2(slot.GetChild(0)->Position()));
    Shoot("machine", hubviews::Vending(World(), 0));
    Shoot("locked", hubviews::Level1(World(), 6));

    // Three contestants on the lanes, as the party seats them, racing the clip won by the
    // second starter.
    engine::Transform* race = FindScenePath(World(), "PartyIsland/Race");
    ASSERT_NE(race, nullptr);
    const int contestants[] = {10, 350, 620};
    for (int lane = 0; lane < 3; ++lane) {
        const int type =
            DataManager::Instance()->GetCharacterData()->GetCharacterElementData(contestants[lane]).TypeId;
        engine::GameObject* model = engine::SceneBuilder::Instantiate(
            World(), engine::Resources::Get(), Util::GetEduCharacterPrefabPath(type), race->GetChild(lane));
        model->GetTransform().SetLocalScale(glm::vec3(0.18f));
        model->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, -90.0f, -90.0f));
        model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    m_shots->Step();
    for (int lane = 0; lane < 3; ++lane) {
        Util::AnimatorSetInteger(*race->GetChild(lane)
                                      ->GetChild(0)
                                      ->GetChild(0)
                                      ->GetGameObject()
                                      ->GetComponent<engine::Animator>(),
                                 "state", 1);
    }
    Util::AnimatorSetInteger(*race->GetGameObject()->GetComponent<engine::Animator>(), "state", 1);
    m_shots->Step(270);
    Shoot("party", hubviews::Party(4));

    // Every island open, each framed in turn: its ground, landmarks and trees are its own.
    GameContext::Current().Get<EduStateManager>().State = EduState::Level1;
    for (int island = 0; island < IslandCount; ++island) {
        Util::AnimatorSetInteger(*FindScenePath(World(), hubviews::IslandObject(island))
                                      ->GetGameObject()
                                      ->GetComponent<engine::Animator>(),
                                 "state", 2);
    }
    m_shots->Step(30);
    std::vector<glm::vec3> grounds;
    for (int island = 0; island < IslandCount; ++island) {
        Shoot("island-" + std::to_string(island), hubviews::Level1(World(), island));
        grounds.push_back(IslandGround(*m_lastShot));
    }
    for (int a = 0; a < IslandCount; ++a) {
        for (int b = a + 1; b < IslandCount; ++b) {
            EXPECT_GT(glm::length(grounds[a] - grounds[b]), 0.05f)
                << "islands " << a << " and " << b << " look alike";
        }
    }
    EXPECT_TRUE(ScreenshotHarness::Warnings().empty()) << ScreenshotHarness::Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, HubScreenshot, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
