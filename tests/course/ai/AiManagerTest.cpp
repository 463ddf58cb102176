// The AI table: slots claimed on first sight and kept, ticking in slot order only while
// switched on, a replay that switches everything off, a full table, and an AI that switches
// itself off inside its own tick.
#include "course/ai/AiManager.h"

#include "course/CourseFixture.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationUtil.h"
#include "run/ai/Ai.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// An AI over a plain object that notes its ticks.
class CountingAi final : public Ai {
public:
    using Ai::Ai;
    // Counts the tick before running the hook, so a tick in which the AI switches itself off is
    // still counted.
    void Update() override {
        ++Ticks;
        if (OnTick) {
            OnTick();
        }
    }
    void Stop() override {}
    void Reset() override {}

    int Ticks = 0;
    // Empty unless a test sets it. Update checks it first, because calling an empty std::function
    // throws std::bad_function_call.
    std::function<void()> OnTick;
};

class AiManagerTest : public coursetest::CourseTest {
protected:
    // Builds an AI over a bare object, with an element filled by hand instead of one loaded from a
    // pool. Both sit behind unique_ptr, so the returned reference and the element pointer inside
    // the AI stay valid when later calls make the vectors grow.
    CountingAi& MakeAi(const std::string& name) {
        auto element = std::make_unique<PrefabElement>();
        engine::GameObject* object = World().CreateGameObject(name);
        element->CacheObj = object;
        element->CacheTransform = &object->GetTransform();
        m_ais.push_back(std::make_unique<CountingAi>(element.get()));
        m_elements.push_back(std::move(element));
        return *m_ais.back();
    }

    // Declared before m_ais so that it is destroyed after it: the AIs are built over raw pointers
    // to these elements.
    std::vector<std::unique_ptr<PrefabElement>> m_elements;
    std::vector<std::unique_ptr<CountingAi>> m_ais;
};

TEST_F(AiManagerTest, FirstSightClaimsTheNextSlotSwitchedOffAndTheAiKeepsIt) {
    AiManager& table = Ais();
    CountingAi& early = MakeAi("early");
    CountingAi& later = MakeAi("later");

    // The first message about `early` is a switch-off, and it still claims slot 0. `later`
    // therefore gets slot 1 although it is the first to be switched on.
    NotificationUtil::DeActivityAi(&early);
    NotificationUtil::ActivityAi(&later);
    NotificationUtil::ActivityAi(&later);
    NotificationUtil::ActivityAi(&early);
    NotificationUtil::DeActivityAi(&early);

    EXPECT_EQ(table.SlotAi(0), &early);
    EXPECT_EQ(table.SlotAi(1), &later);
    EXPECT_EQ(table.SlotAi(2), nullptr) << "activating twice keeps one slot";
    EXPECT_FALSE(table.SlotActive(0));
    EXPECT_TRUE(table.SlotActive(1));
    EXPECT_FALSE(early.Activity);
    EXPECT_TRUE(later.Activity);

    table.Update();
    EXPECT_EQ(early.Ticks, 0);
    EXPECT_EQ(later.Ticks, 1);
}

TEST_F(AiManagerTest, AfterAReplayNoAiTicksUntilItIsSwitchedOnAgain) {
    AiManager& table = Ais();
    CountingAi& ai = MakeAi("ai");
    NotificationUtil::ActivityAi(&ai);

    table.Reset();
    // Posted between Reset and Init, so the message must be lost: the AI may not tick here, nor
    // after Init until a new message comes.
    NotificationUtil::ActivityAi(&ai);
    table.Update();
    EXPECT_EQ(ai.Ticks, 0) << "not listening and not ticking between Reset and Init";

    table.Init();
    table.Update();
    EXPECT_EQ(ai.Ticks, 0);
    EXPECT_FALSE(ai.Activity);
    EXPECT_EQ(table.SlotAi(0), &ai) << "the slot keeps its AI";

    NotificationUtil::ActivityAi(&ai);
    table.Update();
    EXPECT_EQ(ai.Ticks, 1);
    EXPECT_EQ(table.SlotAi(1), nullptr);
}

TEST_F(AiManagerTest, AFullTableLogsThreeLinesAndLeavesTheNewAiOff) {
    AiManager& table = Ais();
    for (int i = 0; i < AiManager::AiTableSize; ++i) {
        // A switch-off claims a slot as well, so this fills the table without leaving an AI that
        // ticks.
        NotificationUtil::DeActivityAi(&MakeAi("ai" + std::to_string(i)));
    }
    CountingAi& extra = MakeAi("extraRock");
    // Drops what was logged while the table filled, since the comparison below covers the whole
    // log.
    engine::Log::Clear();

    NotificationUtil::ActivityAi(&extra);
    table.Update();

    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        lines.push_back(line.Text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"300", "error ai cross : extraRock", "ai across -1/300"}));
    EXPECT_FALSE(extra.Activity);
    EXPECT_EQ(extra.Ticks, 0);
}

TEST_F(AiManagerTest, AnAiThatSwitchesItselfOffInItsTickLeavesTheSweepGoingOn) {
    AiManager& table = Ais();
    CountingAi& leaving = MakeAi("leaving");
    CountingAi& staying = MakeAi("staying");
    leaving.OnTick = [&leaving] { NotificationUtil::DeActivityAi(&leaving); };
    NotificationUtil::ActivityAi(&leaving);
    NotificationUtil::ActivityAi(&staying);

    // In the first sweep both AIs tick and slot 0 switches itself off; in the second only
    // `staying` ticks. That gives 1 and 2, and a sweep cut short by the switch-off would leave
    // `staying` with fewer.
    table.Update();
    table.Update();

    EXPECT_EQ(leaving.Ticks, 1);
    EXPECT_EQ(staying.Ticks, 2);
    EXPECT_FALSE(table.SlotActive(0));
}

} // namespace
