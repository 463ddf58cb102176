// The hub's islands on a small hub written for the test: the island's, the vending
// machine's and the coin pile's looks follow the island record from its creation, over a
// level change and across the coin pile's threshold; the unlock animation waits for an
// animator that can take it; a slot shows its model in the frame its character is found,
// and the selection plays the model's selected clip once. A vending island without its
// machine or pile, and a slot naming no character, stop the hub.
#include "hub/NormalIsland.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/GlobalLongConst.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "hub/EduCharacterContainer.h"
#include "hub/EduCharacterTag.h"
#include "hub/EduManager.h"
#include "support/HubFixture.h"
#include "support/Must.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int FrameLimit = 60;

// The "state" of the island's, the machine's and the coin pile's animators.
struct Looks {
    int Island;
    int Vending;
    int Coin;
    bool operator==(const Looks&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Looks& looks) {
    return out << "{island " << looks.Island << ", vending " << looks.Vending << ", coin " << looks.Coin
               << "}";
}

ThemeElementData& City() {
    return DataManager::Instance()->GetThemeData()->GetThemeElementData(ThemeType::ThemeCity);
}

CharacterData& Characters() {
    return *DataManager::Instance()->GetCharacterData();
}

// A returning player; the fixture's island 0 is the city.
class HubIsland : public ::testing::Test {
protected:
    HubIsland() {
        m_hub.Game().HasFinishTutorial = true;
        m_hub.Game().HasFinishEduSelectTuturial = true;
        GameContext::Current().Get<EduStateManager>().IsGameFirstIn = false;
    }

    template <class Done>
    void StepUntil(Done done, const char* what) {
        for (int frame = 0; frame < FrameLimit && !done(); ++frame) {
            m_hub.Step();
        }
        ASSERT_TRUE(done()) << what << " within " << FrameLimit << " frames";
    }

    // The city's machine holds `coins`, collected that long ago on the fixture's still clock.
    void SetCoins(int coins) {
        ThemeElementData& city = City();
        const std::int64_t now = m_hub.Clock().NowTicks();
        const std::int64_t speed = city.GetCurGainSpeed();
        city.LastCollectCoinTime =
            coins == 0 ? now : now - (coins * GlobalLongConst::TimeTransParaMin + speed - 1) / speed;
        ASSERT_EQ(city.GetCurStore(), coins) << "the machine at level " << city.Level << " holds that many";
    }

    engine::Animator& AnimatorOf(const std::string& path) {
        engine::GameObject& island = Must(m_hub.Engine().GetWorld().Find("Island0"), "Island0");
        engine::Transform* object = path.empty() ? &island.GetTransform() : island.GetTransform().Find(path);
        return Must(Must(object, path).GetGameObject()->GetComponent<engine::Animator>(),
                    path + "'s animator");
    }
    Looks Shown() {
        return {AnimatorOf("").GetInteger("state"), AnimatorOf("VendingMachine").GetInteger("state"),
                AnimatorOf("Coin").GetInteger("state")};
    }

    HubFixture m_hub;
};

struct IslandCase {
    const char* Name;
    // The city's record when the hub loads, and what it shows once made and from the
    // hub's first update.
    int Level;
    int Coins;
    Looks Built;
    Looks Running;
    // The record changed while the hub runs, and the looks at the next update.
    int LaterLevel;
    int LaterCoins;
    Looks Later;
    friend void PrintTo(const IslandCase& c, std::ostream* out) { *out << c.Name; }
};

const IslandCase IslandCases[] = {
    {"LevelThreeAtLoad", 3, 0, {2, 10, 0}, {2, 30, 0}, 3, 0, {2, 30, 0}},
    {"LevelledOneToTwo", 1, 0, {2, 10, 0}, {2, 10, 0}, 2, 0, {2, 20, 0}},
    {"LevelledTwoToThree", 2, 0, {2, 10, 0}, {2, 20, 0}, 3, 0, {2, 30, 0}},
    {"TenCoinsThenEleven", 1, 10, {2, 10, 0}, {2, 10, 0}, 1, 11, {2, 10, 1}},
    {"ElevenCoinsThenCollected", 2, 11, {2, 10, 0}, {2, 20, 1}, 2, 0, {2, 20, 0}},
    {"UnlockedWhileRunning", 0, 0, {0, 10, 0}, {0, 10, 0}, 1, 0, {1, 10, 0}},
};

class IslandLooks : public HubIsland, public ::testing::WithParamInterface<IslandCase> {};

TEST_P(IslandLooks, FollowTheIslandRecord) {
    const IslandCase& c = GetParam();
    City().Level = c.Level;
    SetCoins(c.Coins);
    m_hub.OpenHub({{}});
    StepUntil([&] { return m_hub.Hub().Islands().size() == 1; }, "the island is made");
    EXPECT_EQ(Shown(), c.Built) << "as the island is made";
    StepUntil([&] { return m_hub.Hub().NeedUpdate; }, "the hub runs");
    EXPECT_EQ(Shown(), c.Built) << "until the hub's first update";
    m_hub.Step();
    EXPECT_EQ(Shown(), c.Running) << "from the first update";
    m_hub.Step(3);
    EXPECT_EQ(Shown(), c.Running) << "while nothing changes";

    City().Level = c.LaterLevel;
    SetCoins(c.LaterCoins);
    m_hub.Step();
    EXPECT_EQ(Shown(), c.Later) << "at the next update";
}

INSTANTIATE_TEST_SUITE_P(City, IslandLooks, ::testing::ValuesIn(IslandCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// An island unlocked while its animator is switched off plays the unlock when the animator
// is back, once: the unlock hands the look over to the unlocked one and is not asked again.
TEST_F(HubIsland, TheUnlockWaitsForTheAnimatorThenPlaysOnce) {
    City().Level = 0;
    m_hub.OpenHub({{}});
    StepUntil([&] { return m_hub.Hub().NeedUpdate; }, "the hub runs");
    m_hub.Step();
    engine::Animator& island = AnimatorOf("");
    island.SetEnabled(false);
    City().UnlockTheme();
    m_hub.Step(5);
    EXPECT_NE(island.GetInteger("state"), 1) << "a switched-off animator takes nothing";

    island.SetEnabled(true);
    StepUntil([&] { return island.GetInteger("state") == 1; }, "the unlock is asked for again");
    EXPECT_TRUE(island.GetCurrentAnimatorStateInfo().IsName("Unlock"));
    StepUntil([&] { return island.GetInteger("state") == 2; }, "the unlock ends in the unlocked look");
    m_hub.Step(60);
    EXPECT_EQ(island.GetInteger("state"), 2) << "played once";
    EXPECT_TRUE(island.GetCurrentAnimatorStateInfo().IsName("Unlocked"));
}

constexpr int Hatched = 90;

TEST_F(HubIsland, ASlotShowsItsModelInTheFrameItsCharacterIsFoundAndPlaysTheSelectionOnce) {
    m_hub.OpenHub({{Hatched}});
    StepUntil([&] { return m_hub.Hub().NeedUpdate; }, "the hub runs");
    m_hub.Step(3);
    engine::GameObject* slot = m_hub.Slot(Hatched);
    ASSERT_FALSE(slot->ActiveSelf()) << "not found yet";
    EXPECT_EQ(m_hub.Hub().GetCharacterTransform(Hatched), nullptr);

    Characters().FindCharacter(Hatched);
    m_hub.Step();
    EXPECT_TRUE(slot->ActiveSelf()) << "shown at the island's next update";
    const engine::Transform& model = Must(m_hub.Hub().GetCharacterTransform(Hatched), "the registered model");
    EXPECT_EQ(model.Parent(), &slot->GetTransform());
    EXPECT_EQ(model.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(model.LocalEulerAngles(), glm::vec3(0.0f));
    EXPECT_EQ(model.LocalScale(), glm::vec3(1.23f));
    EXPECT_EQ(m_hub.Hub().GetCharacterCameraTargetTransform(Hatched), slot->GetTransform().GetChild(0));

    // The marker hangs on the model's own anchors.
    m_hub.Game().SelectCharacterId = Hatched;
    m_hub.Step(2);
    EXPECT_EQ(m_hub.Hub().SelectEffect->GetTransform().Parent(), model.Find("select"));
    EXPECT_EQ(m_hub.Hub().SelectCircle->GetTransform().Parent(), model.Find("select_quan"));
    const engine::Animator& body =
        Must(model.Find("body")->GetGameObject()->GetComponent<engine::Animator>(), "the body's animator");
    EXPECT_TRUE(body.GetCurrentAnimatorStateInfo().IsName("Selected"));
    StepUntil([&] { return body.GetCurrentAnimatorStateInfo().IsName("Idle"); }, "the selected clip ends");
    m_hub.Step(60);
    EXPECT_TRUE(body.GetCurrentAnimatorStateInfo().IsName("Idle")) << "played once per selection";
}

// An island of the theme the fixture's scene gives island 0, made by hand.
class HubIslandContent : public ::testing::Test {
protected:
    HubIslandContent() {
        m_world.AttachGame();
        TestWorld::LoadRecords();
    }
    TestWorld m_world;
};

TEST_F(HubIslandContent, AVendingIslandWithoutItsMachineOrPileNamesTheIsland) {
    struct Case {
        const char* Name;
        bool MachineAnimator;
        bool Pile;
    };
    for (const Case& c : {Case{"no pile", true, false}, Case{"machine without animator", false, true}}) {
        SCOPED_TRACE(c.Name);
        engine::GameObject* island = m_world.Make<engine::Animator>("IslandBroken");
        engine::GameObject* machine = m_world.Make("VendingMachine", island);
        if (c.MachineAnimator) {
            machine->AddComponent<engine::Animator>();
        }
        if (c.Pile) {
            m_world.Make<engine::Animator>("Coin", island);
        }
        IslandConfig config;
        config.IslandObject = &island->GetTransform();
        config.IslandObjectPath = "IslandBroken";
        config.HasVendingMachine = true;
        try {
            NormalIsland made(config);
            ADD_FAILURE() << "made an island without its vending machine's looks";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("IslandBroken"), std::string::npos) << error.what();
        }
    }
}

TEST_F(HubIslandContent, ASlotNamingNoCharacterNamesTheSlot) {
    EduCharacterTag* tag = m_world.MakeWith<EduCharacterTag>("Slot404");
    tag->CharacterId = 404;
    try {
        EduCharacterContainer container(tag->GetGameObject()->GetTransform());
        ADD_FAILURE() << "made a slot for a character that does not exist";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Slot404"), std::string::npos) << error.what();
    }
}

} // namespace
