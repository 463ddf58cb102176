// The local ad's count-down picture in the booted game: hidden until an ad runs, then a
// card over every screen with the whole seconds left, 3, 2 and 1 on the manual clock, and
// gone in the frame the ad ends, whether by its own count-down or by the network's report.
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/context/GameContext.h"
#include "services/AdManager.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "ui/AdCountDownPanel.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

class AdCountDown : public ::testing::Test {
protected:
    AdCountDown() {
        m_game.FinishStartUp();
        m_root = UiManager::Instance()->GetGameObject()->FindChild("UI Root/AdCountDown");
    }

    engine::GameObject* Picture() const { return m_root->FindChild("Picture"); }
    std::string Seconds() const {
        return Picture()->FindChild("Seconds")->GetComponent<engine::Label>()->Text();
    }
    const AdCountDownPanel& Panel() const { return *m_root->GetComponent<AdCountDownPanel>(); }
    // One frame is 1/60 s of unscaled time on the headless device.
    void Frames(int count) { m_game.Step(count); }

    GameHarness m_game{{.TutorialFinished = true}};
    engine::GameObject* m_root = nullptr;
};

TEST_F(AdCountDown, TheCardLiesOverEveryScreenAndWaitsForAnAd) {
    ASSERT_NE(m_root, nullptr);
    ASSERT_NE(Picture(), nullptr);
    int topLayer = 0;
    for (int type = 0; type < UiManager::LayerCount; ++type) {
        const UiLayer* layer = UiManager::Instance()->GetLayer(static_cast<UiLayerType>(type));
        if (const engine::GameObject* object = layer->GetGameObject()) {
            if (const auto* panel = object->GetComponent<engine::Panel>()) {
                topLayer = std::max(topLayer, panel->Depth());
            }
        }
    }
    EXPECT_GT(m_root->GetComponent<engine::Panel>()->Depth(), topLayer);
    EXPECT_FALSE(Picture()->ActiveSelf());
    EXPECT_EQ(Panel().ShownSeconds(), 0);
}

TEST_F(AdCountDown, ShowsTheSecondsLeftAndGoesWhenTheAdEnds) {
    struct Case {
        const char* Name;
        bool ReportedEnd; // the network reports the end half way, instead of the count-down
    };
    for (const Case c : {Case{"count-down", false}, Case{"network report", true}}) {
        AdManager::WatchAd(AdPoint::Gift);
        Frames(1);
        EXPECT_TRUE(Picture()->ActiveSelf()) << c.Name;
        EXPECT_EQ(Seconds(), "3") << c.Name;
        Frames(58);
        EXPECT_EQ(Seconds(), "3") << c.Name << ": 59 frames in, 2.02 s are left";
        Frames(2);
        EXPECT_EQ(Seconds(), "2") << c.Name;
        EXPECT_EQ(Panel().ShownSeconds(), 2) << c.Name;
        Frames(60);
        EXPECT_EQ(Seconds(), "1") << c.Name;
        EXPECT_TRUE(Picture()->ActiveSelf()) << c.Name;
        if (c.ReportedEnd) {
            AdManager::OnAdFinish(LocalAdClient::RewardedPlacement, AdShowResult::Finished);
            Frames(1);
        } else {
            Frames(57);
            for (int frame = 0; frame < 4 && AdManager::PlayAd(); ++frame) {
                EXPECT_TRUE(Picture()->ActiveSelf()) << c.Name << ": the ad's last frames";
                Frames(1);
            }
        }
        EXPECT_FALSE(AdManager::PlayAd()) << c.Name;
        EXPECT_FALSE(Picture()->ActiveSelf()) << c.Name;
        EXPECT_EQ(Panel().ShownSeconds(), 0) << c.Name;
    }
}

TEST_F(AdCountDown, FramesOfARunningAdAllocateNothing) {
    // Past the splash's end and the hub's loading under it, one-off events of their own.
    const UiLayer* splash = UiManager::Instance()->GetLayer(UiLayerType::AppLoadingLayer);
    for (int frame = 0; frame < 600 && splash->IsShow(); ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading);
    ASSERT_FALSE(splash->IsShow());
    AdManager::PlayHZIncentivizedAd();
    Frames(1);
    ASSERT_TRUE(Picture()->ActiveSelf());
    EXPECT_EQ(AllocationsDuring([&] { Frames(150); }), 0);
    EXPECT_EQ(Seconds(), "1");
}

} // namespace
