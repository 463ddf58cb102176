// The message bus: delivery order, changes during a post, nesting, reset, payload
// return and receivers that go away mid-post.
#include "frame/NotificationCenter.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr MessageType M = MessageType::CheckLevelLayerUpdate;

struct Bus;

// A receiver whose handler appends its name and then runs its action.
struct Receiver {
    std::string Name;
    Bus* Owner = nullptr;
    std::function<void()> Action;
    void Handle(engine::Object*, RecyclableEventArgs*);
    EventHandler Handler() { return EventHandler::Of<&Receiver::Handle>(this); }
};

struct Bus {
    INotificationCenter* Center = NotificationCenter::GetInstance();
    std::vector<std::string> Calls;
    Receiver A{"A", this}, B{"B", this}, C{"C", this};
};

void Receiver::Handle(engine::Object*, RecyclableEventArgs*) {
    Owner->Calls.push_back(Name);
    // A copy, so that an action may replace itself while it runs.
    const std::function<void()> action = Action;
    if (action) {
        action();
    }
}

std::string Joined(const std::vector<std::string>& calls) {
    std::string out;
    for (const std::string& c : calls) {
        out += (out.empty() ? "" : " ") + c;
    }
    return out;
}

struct BusCase {
    const char* Name;
    std::function<void(Bus&)> Setup;
    const char* FirstPost;
    const char* SecondPost;
    friend void PrintTo(const BusCase& c, std::ostream* os) { *os << c.Name; }
};

class BusCases : public ::testing::TestWithParam<BusCase> {
protected:
    void SetUp() override { NotificationCenter::GetInstance()->Reset(); }
    void TearDown() override { NotificationCenter::GetInstance()->Reset(); }
};

TEST_P(BusCases, DeliversAsTheBusRulesSay) {
    Bus bus;
    GetParam().Setup(bus);
    bus.Center->PostNotification(M);
    EXPECT_EQ(Joined(bus.Calls), GetParam().FirstPost) << "first post";
    bus.Calls.clear();
    bus.A.Action = bus.B.Action = bus.C.Action = nullptr;
    bus.Center->PostNotification(M);
    EXPECT_EQ(Joined(bus.Calls), GetParam().SecondPost) << "second post";
}

INSTANTIATE_TEST_SUITE_P(Bus, BusCases,
                         ::testing::Values(BusCase{"NoHandler", [](Bus&) {}, "", ""},
                                           BusCase{"RegistrationOrder",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.B.Handler());
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                   },
                                                   "B A", "B A"},
                                           BusCase{"RemovedDuringPostIsStillCalledThisPost",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.Center->AddEventHandler(M, b.B.Handler());
                                                       b.A.Action = [&b] {
                                                           b.Center->RemoveEventHandler(M, b.B.Handler());
                                                       };
                                                   },
                                                   "A B", "A"},
                                           BusCase{"AddedDuringPostWaitsForTheNextPost",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.A.Action = [&b] {
                                                           b.Center->AddEventHandler(M, b.C.Handler());
                                                       };
                                                   },
                                                   "A", "A C"},
                                           BusCase{"SameHandlerTwiceIsCalledTwiceAndOneRemovalLeavesOne",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.A.Action = [&b] {
                                                           b.A.Action = nullptr;
                                                           b.Center->RemoveEventHandler(M, b.A.Handler());
                                                       };
                                                   },
                                                   "A A", "A"},
                                           BusCase{"RemovalOfAnAbsentHandlerDoesNothing",
                                                   [](Bus& b) {
                                                       b.Center->RemoveEventHandler(M, b.A.Handler());
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.Center->RemoveEventHandler(M, b.B.Handler());
                                                   },
                                                   "A", "A"},
                                           BusCase{"ResetDropsEveryHandler",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.Center->Reset();
                                                   },
                                                   "", ""},
                                           BusCase{"ResetInsideAPostFinishesThatPost",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.Center->AddEventHandler(M, b.B.Handler());
                                                       b.A.Action = [&b] { b.Center->Reset(); };
                                                   },
                                                   "A B", ""},
                                           BusCase{"NestedPostOfTheSameMessageRunsDepthFirst",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.Center->AddEventHandler(M, b.B.Handler());
                                                       b.A.Action = [&b] {
                                                           b.A.Action = nullptr;
                                                           b.Center->PostNotification(M);
                                                       };
                                                   },
                                                   "A A B B", "A B"},
                                           BusCase{"ForgottenReceiverIsNotCalledLaterInThePost",
                                                   [](Bus& b) {
                                                       b.Center->AddEventHandler(M, b.A.Handler());
                                                       b.Center->AddEventHandler(M, b.B.Handler());
                                                       b.A.Action = [&b] { b.Center->ForgetReceiver(&b.B); };
                                                   },
                                                   "A", "A"}),
                         [](const auto& info) { return std::string(info.param.Name); });

class BusPayloads : public ::testing::Test {
protected:
    void SetUp() override { Center->Reset(); }
    void TearDown() override { Center->Reset(); }
    INotificationCenter* Center = NotificationCenter::GetInstance();
};

TEST_F(BusPayloads, PayloadOfAMessageWithoutHandlerGoesBackToThePool) {
    RecyclableEventArgs* payload = Center->LoadEventArgs(MessageType::SharkDead);
    EXPECT_TRUE(payload->Activity);
    Center->PostNotification(MessageType::SharkDead, nullptr, payload);
    EXPECT_FALSE(payload->Activity);
    EXPECT_EQ(Center->LoadEventArgs(MessageType::SharkDead), payload) << "reused, not made again";
    EXPECT_EQ(Center->PooledPayloadCount(), 1u);
}

TEST_F(BusPayloads, NestedPostsOfOneMessageGetSeparatePayloadsAndBothReturn) {
    struct Nester {
        INotificationCenter* Center;
        std::vector<RecyclableEventArgs*> Seen;
        void Handle(engine::Object*, RecyclableEventArgs* e) {
            Seen.push_back(e);
            if (Seen.size() == 1) {
                Center->PostNotification(M, nullptr, Center->LoadEventArgs(M));
            }
        }
    } nester{Center, {}};
    Center->AddEventHandler(M, EventHandler::Of<&Nester::Handle>(&nester));
    Center->PostNotification(M, nullptr, Center->LoadEventArgs(M));
    ASSERT_EQ(nester.Seen.size(), 2u);
    EXPECT_NE(nester.Seen[0], nester.Seen[1]);
    EXPECT_FALSE(nester.Seen[0]->Activity);
    EXPECT_FALSE(nester.Seen[1]->Activity);
    EXPECT_EQ(Center->PooledPayloadCount(), 2u);
}

TEST_F(BusPayloads, PayloadHeldAcrossAResetIsFreedWhenGivenBack) {
    RecyclableEventArgs* held = Center->LoadEventArgs(M);
    Center->Reset();
    EXPECT_EQ(Center->PooledPayloadCount(), 0u);
    Center->PostNotification(M, nullptr, held);
    EXPECT_EQ(Center->PooledPayloadCount(), 0u);
    EXPECT_NE(Center->LoadEventArgs(M), nullptr);
}

TEST_F(BusPayloads, AThrowingHandlerStopsThePostAndKeepsThePayloadOut) {
    struct Thrower {
        void Handle() { throw std::runtime_error("handler failed"); }
    } thrower;
    Bus bus;
    Center->AddEventHandler(M, EventHandler::Of<&Thrower::Handle>(&thrower));
    Center->AddEventHandler(M, bus.A.Handler());
    RecyclableEventArgs* payload = Center->LoadEventArgs(M);
    EXPECT_THROW(Center->PostNotification(M, nullptr, payload), std::runtime_error);
    EXPECT_TRUE(bus.Calls.empty());
    EXPECT_TRUE(payload->Activity);
    Center->RemoveEventHandler(M, EventHandler::Of<&Thrower::Handle>(&thrower));
    Center->PostNotification(M);
    EXPECT_EQ(Joined(bus.Calls), "A") << "the bus works after a failed post";
}

TEST_F(BusPayloads, MessageOutsideTheTableIsACallerError) {
    Bus bus;
    EXPECT_THROW(Center->PostNotification(161), std::out_of_range);
    EXPECT_THROW(Center->AddEventHandler(-1, bus.A.Handler()), std::out_of_range);
}

TEST(EventHandlerIdentity, EqualByReceiverAndMember) {
    Bus bus;
    struct Other {
        void One() {}
        void Two() {}
    } other;
    EXPECT_EQ(bus.A.Handler(), bus.A.Handler());
    EXPECT_FALSE(bus.A.Handler() == bus.B.Handler());
    EXPECT_FALSE(EventHandler::Of<&Other::One>(&other) == EventHandler::Of<&Other::Two>(&other));
}

} // namespace
