// The hub's logo on a small hub written for the test: the simplified-Chinese variant shows
// exactly in that language, whatever language the game reports each frame; the logo
// stands over the start island's anchor, the city's for a stored none, and follows a new
// start island; it hides while the party shows its result and only then.
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/types/LanguageType.h"
#include "hub/EduManager.h"
#include "services/LocalizationManager.h"
#include "support/HubFixture.h"
#include "support/Must.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int FrameLimit = 60;

EduStateManager& HubState() {
    return GameContext::Current().Get<EduStateManager>();
}

class HubLogo : public ::testing::Test {
protected:
    HubLogo() {
        m_hub.Game().HasFinishTutorial = true;
        m_hub.Game().HasFinishEduSelectTuturial = true;
        HubState().IsGameFirstIn = false;
    }

    void Open() {
        m_hub.OpenHub({{}});
        for (int frame = 0; frame < FrameLimit && !m_hub.Hub().NeedUpdate; ++frame) {
            m_hub.Step();
        }
        ASSERT_TRUE(m_hub.Hub().NeedUpdate) << "the hub runs within " << FrameLimit << " frames";
        m_hub.Step();
    }

    // The game keeps the language it chose at start-up; a new localization service in its
    // place makes the language the game reports change while the hub runs.
    void UseLanguage(LanguageType language) {
        engine::World& world = m_hub.Engine().GetWorld();
        if (LocalizationManager* old = LocalizationManager::Find()) {
            world.Destroy(old->GetGameObject());
            world.DestroyMarked();
        }
        auto* service = world.CreateGameObject("LocalizationManager")->AddComponent<LocalizationManager>();
        service->Load(
            engine::FieldReader(TestWorld::StartUpFields("LocalizationManager"), "AppLoaddingScene"));
        service->FirstInit(language);
    }

    // Found through the hub's setup: a hidden logo is not found by name.
    engine::Transform& Logo() const { return Must(m_hub.Hub().Config.LogoConfig.Logo, "the logo"); }
    // Which of the two variants show: the simplified-Chinese one, the other one.
    std::pair<bool, bool> Variants() const {
        return {Logo().GetChild(0)->GetGameObject()->ActiveSelf(),
                Logo().GetChild(1)->GetGameObject()->ActiveSelf()};
    }
    glm::vec3 Anchor(int island) const {
        return Must(m_hub.Hub().Config.LogoConfig.LogoPositionRoot, "the anchors")
            .GetChild(island)
            ->Position();
    }

    HubFixture m_hub;
};

constexpr std::pair<bool, bool> ChineseLogo{true, false};
constexpr std::pair<bool, bool> OtherLogo{false, true};

TEST_F(HubLogo, ShowsTheChineseVariantExactlyInSimplifiedChineseAndFollowsTheLanguage) {
    UseLanguage(LanguageType::SimpleChinese);
    Open();
    EXPECT_EQ(Variants(), ChineseLogo) << "from the start";
    const std::pair<LanguageType, std::pair<bool, bool>> switches[] = {
        {LanguageType::English, OtherLogo},
        {LanguageType::SimpleChinese, ChineseLogo},
        {LanguageType::TraditionalChinese, OtherLogo},
        {LanguageType::SimpleChinese, ChineseLogo},
        {LanguageType::SimpleChinese, ChineseLogo},
    };
    for (const auto& [language, variants] : switches) {
        SCOPED_TRACE(static_cast<int>(language));
        UseLanguage(language);
        m_hub.Step();
        EXPECT_EQ(Variants(), variants);
    }
}

TEST_F(HubLogo, StandsOverTheStartIslandAndTheCityForAStoredNone) {
    m_hub.Game().StartThemeId = -1;
    UseLanguage(LanguageType::English);
    Open();
    EXPECT_EQ(Variants(), OtherLogo);
    EXPECT_EQ(Logo().Position(), Anchor(0)) << "a stored none is the city";
    const std::pair<int, int> moves[] = {{5, 5}, {7, 7}, {-1, 0}, {1, 1}, {8, 0}, {3, 3}};
    for (const auto& [stored, island] : moves) {
        SCOPED_TRACE(stored);
        m_hub.Game().StartThemeId = stored;
        m_hub.Step();
        EXPECT_EQ(Logo().Position(), Anchor(island));
    }
}

TEST_F(HubLogo, HidesWhileThePartyShowsItsResult) {
    Open();
    struct Step {
        EduState State;
        PartyState Party;
        bool Shown;
    };
    const Step steps[] = {
        {EduState::Level0, PartyState::Closed, true}, {EduState::Party, PartyState::Preview, true},
        {EduState::Party, PartyState::Run, true},     {EduState::Party, PartyState::Result, false},
        {EduState::Party, PartyState::Preview, true}, {EduState::Party, PartyState::Result, false},
        {EduState::Party, PartyState::Closed, true},  {EduState::Party, PartyState::Result, false},
        {EduState::Level0, PartyState::Result, true}, {EduState::Level1, PartyState::Closed, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.Party));
        HubState().State = step.State;
        HubState().PartyState = step.Party;
        m_hub.Step();
        EXPECT_EQ(Logo().GetGameObject()->ActiveSelf(), step.Shown);
    }
}

} // namespace
