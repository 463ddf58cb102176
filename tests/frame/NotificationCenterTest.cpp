// The message bus: delivery order, changes during a post, nesting, reset, typed
// payloads and their return, and handlers withdrawn mid-post.
#include "frame/bus/NotificationCenter.h"

#include "support/Allocations.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the bus through its interface in two ways. The table cases register receivers, post one
// message twice and compare the joined names of the receivers called. The fixture tests follow
// payloads instead: loaded from the pool, filled, handed to a post and given back, with the
// checked-out and pooled counts read along the way. Further tests cover handlers that throw, calls
// that do not match a message's payload type, messages out of range and handler equality.
constexpr MessageType M = MessageType::GamePause;
constexpr MessageType P = MessageType::CheckLevelLayerUpdate;

struct Bus;

// A receiver whose handler appends its name and then runs its action.
struct Receiver {
    std::string Name;
    Bus* Owner = nullptr;
    // Stays set after a call, so an action that must run once clears it itself.
    std::function<void()> Action;
    void Handle();
    EventHandler Handler() { return EventHandler::Of<&Receiver::Handle>(this); }
};

struct Bus {
    NotificationCenter Owned;
    INotificationCenter* Center = &Owned;
    std::vector<std::string> Calls;
    Receiver A{"A", this}, B{"B", this}, C{"C", this};
};

void Receiver::Handle() {
    // Recorded first, so that a nested post started by the action lists its calls after this one.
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
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes
    // of the case.
    friend void PrintTo(const BusCase& c, std::ostream* os) { *os << c.Name; }
};

class BusCases : public ::testing::TestWithParam<BusCase> {};

TEST_P(BusCases, DeliversAsTheBusRulesSay) {
    Bus bus;
    GetParam().Setup(bus);
    bus.Center->PostNotification(M);
    EXPECT_EQ(Joined(bus.Calls), GetParam().FirstPost) << "first post";
    bus.Calls.clear();
    // Without this the actions would run again in the second post and could change the bus while
    // it is being checked.
    bus.A.Action = bus.B.Action = bus.C.Action = nullptr;
    bus.Center->PostNotification(M);
    EXPECT_EQ(Joined(bus.Calls), GetParam().SecondPost) << "second post";
}

INSTANTIATE_TEST_SUITE_P(
    Bus, BusCases,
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
                                  b.A.Action = [&b] { b.Center->RemoveEventHandler(M, b.B.Handler()); };
                              },
                              "A B", "A"},
                      BusCase{"AddedDuringPostWaitsForTheNextPost",
                              [](Bus& b) {
                                  b.Center->AddEventHandler(M, b.A.Handler());
                                  b.A.Action = [&b] { b.Center->AddEventHandler(M, b.C.Handler()); };
                              },
                              "A", "A C"},
                      BusCase{"SameHandlerTwiceIsCalledTwiceAndOneRemovalLeavesOne",
                              [](Bus& b) {
                                  b.Center->AddEventHandler(M, b.A.Handler());
                                  b.Center->AddEventHandler(M, b.A.Handler());
                                  b.A.Action = [&b] {
                                      // The post calls A twice. Were the action kept, the second
                                      // call would remove the other registration too, and the
                                      // second post would give nothing.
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
                                      // Cleared before posting, or A would post again without end.
                                      // The inner post runs A B to its end before the outer one
                                      // reaches B, giving A A B B.
                                      b.A.Action = nullptr;
                                      b.Center->PostNotification(M);
                                  };
                              },
                              "A A B B", "A B"},
                      BusCase{"WithdrawnHandlerIsNotCalledLaterInThePost",
                              [](Bus& b) {
                                  b.Center->AddEventHandler(M, b.A.Handler());
                                  b.Center->AddEventHandler(M, b.B.Handler());
                                  b.Center->AddEventHandler(M, b.C.Handler());
                                  b.A.Action = [&b] {
                                      // Withdrawal takes effect in the post under way, where a
                                      // removal would let B be called once more.
                                      b.Center->WithdrawEventHandler(static_cast<int>(M), b.B.Handler());
                                  };
                              },
                              "A C", "A C"},
                      BusCase{"WithdrawingAHandlerAlreadyCalledLeavesTheRestOfThePost",
                              [](Bus& b) {
                                  b.Center->AddEventHandler(M, b.A.Handler());
                                  b.Center->AddEventHandler(M, b.B.Handler());
                                  b.Center->AddEventHandler(M, b.A.Handler());
                                  b.B.Action = [&b] {
                                      b.B.Action = nullptr;
                                      // The slot holds A B A. The withdrawal takes off the later
                                      // A, which has not been called yet, so the first post ends
                                      // after B; the earlier A keeps its place ahead of B, and the
                                      // second post gives A B again.
                                      b.Center->WithdrawEventHandler(static_cast<int>(M), b.A.Handler());
                                  };
                              },
                              "A B", "A B"}),
    [](const auto& info) { return std::string(info.param.Name); });

// GoogleTest builds a new fixture for each test, so the pool starts empty and the counts below are
// exact totals.
class BusPayloads : public ::testing::Test {
protected:
    NotificationCenter Owned;
    INotificationCenter* Center = &Owned;
};

TEST_F(BusPayloads, PayloadOfAMessageWithoutHandlerGoesBackToThePool) {
    auto& payload = Center->LoadEventArgs<MessageType::SharkDead>();
    EXPECT_TRUE(payload.Activity);
    EXPECT_EQ(Center->CheckedOutPayloadCount(), 1u);
    Center->PostNotification<MessageType::SharkDead>(nullptr, payload);
    // The reference is still good after the return, because the pool keeps the object for reuse.
    EXPECT_FALSE(payload.Activity);
    EXPECT_EQ(Center->CheckedOutPayloadCount(), 0u);
    EXPECT_EQ(&Center->LoadEventArgs<MessageType::SharkDead>(), &payload) << "reused, not made again";
    // The payload was loaded again just above, so the pooled count includes payloads that are out.
    EXPECT_EQ(Center->PooledPayloadCount(), 1u);
}

TEST_F(BusPayloads, HandlerReceivesItsMessagesPayloadTypeFilled) {
    struct Reader {
        float Seen = 0.0f;
        void Handle(CheckLevelLayerUpdateEventArgs& e) { Seen = e.CurCharacterControllerPositionX; }
    } reader;
    // The message is a template argument here so that the handler can take that message's payload
    // by its own type.
    Center->AddEventHandler(P, EventHandler::Of<P, &Reader::Handle>(&reader));
    Center->Post<P>(12.5f);
    EXPECT_EQ(reader.Seen, 12.5f);
}

TEST_F(BusPayloads, NestedPostsOfOneMessageGetSeparatePayloadsAndBothReturn) {
    struct Nester {
        INotificationCenter* Center;
        std::vector<CheckLevelLayerUpdateEventArgs*> Seen;
        void Handle(CheckLevelLayerUpdateEventArgs& e) {
            Seen.push_back(&e);
            // Stops the recursion after one inner post. The first payload is still out at that
            // moment, so the pool has to supply a second one.
            if (Seen.size() == 1) {
                Center->PostNotification<P>(nullptr, Center->LoadEventArgs<P>());
            }
        }
    } nester{Center, {}};
    Center->AddEventHandler(P, EventHandler::Of<P, &Nester::Handle>(&nester));
    Center->PostNotification<P>(nullptr, Center->LoadEventArgs<P>());
    ASSERT_EQ(nester.Seen.size(), 2u);
    EXPECT_NE(nester.Seen[0], nester.Seen[1]);
    EXPECT_FALSE(nester.Seen[0]->Activity);
    EXPECT_FALSE(nester.Seen[1]->Activity);
    EXPECT_EQ(Center->PooledPayloadCount(), 2u);
}

TEST_F(BusPayloads, PayloadHeldAcrossAResetIsFreedWhenGivenBack) {
    auto& held = Center->LoadEventArgs<P>();
    // Reset empties the pool but leaves alone a payload the caller holds: it drops out of the
    // pooled count and stays in the checked-out one.
    Center->Reset();
    EXPECT_EQ(Center->PooledPayloadCount(), 0u);
    EXPECT_EQ(Center->CheckedOutPayloadCount(), 1u) << "a forgotten payload is still out";
    // Handing it back frees it, since the pool it came from was reset, so held must not be read
    // after this line.
    Center->PostNotification<P>(nullptr, held);
    EXPECT_EQ(Center->PooledPayloadCount(), 0u);
    EXPECT_EQ(Center->CheckedOutPayloadCount(), 0u);
    EXPECT_TRUE(Center->LoadEventArgs<P>().Activity);
}

TEST_F(BusPayloads, PreparedPayloadsServeTheFirstPostsOfTheirMessagesWithoutAllocating) {
    Center->PreparePayloads();
    const std::size_t prepared = Center->PooledPayloadCount();
    EXPECT_GE(prepared, 3u);
    struct Reader {
        int Seen = 0;
        void Handle(CharacterQueueMinusEventArgs& e) { Seen = e.CharacterElementId; }
    } reader;
    // Registered outside the measured block, so that any storage taken for the slot is not
    // counted.
    Center->AddEventHandler(MessageType::CharacterQueueMinus,
                            EventHandler::Of<MessageType::CharacterQueueMinus, &Reader::Handle>(&reader));
    const long allocations = AllocationsDuring([this] {
        Center->Post<MessageType::CharacterQueueMinus>(7, CharacterQueueMinusType::CharacterDead);
        Center->Post<P>(2.0f);
        // The name has 31 characters, more than the small-string buffers of the common standard
        // libraries hold, so copying it into a fresh std::string would allocate and fail the
        // count.
        Center->Post<MessageType::SoundChange>(AudioChangeType::AudioAdd, nullptr,
                                               std::string_view("Audio/Course/KnockAwayRockCrash"));
        Center->PostNotification<MessageType::SharkDead>(nullptr,
                                                         Center->LoadEventArgs<MessageType::SharkDead>());
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(reader.Seen, 7);
    EXPECT_EQ(Center->PooledPayloadCount(), prepared) << "no payload made for a first post";
    Center->PreparePayloads();
    EXPECT_EQ(Center->PooledPayloadCount(), prepared) << "a second prepare makes none";
    Center->Reset();
    EXPECT_EQ(Center->PooledPayloadCount(), 0u);
}

TEST_F(BusPayloads, AThrowingHandlerStopsThePostAndKeepsThePayloadOut) {
    struct Thrower {
        void Handle() { throw std::runtime_error("handler failed"); }
    } thrower;
    struct Counter {
        int Calls = 0;
        void Handle() { ++Calls; }
    } counter;
    // A handler that takes no payload may be added to a message that carries one.
    Center->AddEventHandler(P, EventHandler::Of<&Thrower::Handle>(&thrower));
    Center->AddEventHandler(P, EventHandler::Of<&Counter::Handle>(&counter));
    auto& payload = Center->LoadEventArgs<P>();
    EXPECT_THROW(Center->PostNotification<P>(nullptr, payload), std::runtime_error);
    EXPECT_EQ(counter.Calls, 0);
    // The exception leaves the post before the payload is given back, so it stays active, while
    // the depth is still wound down to zero.
    EXPECT_TRUE(payload.Activity);
    EXPECT_EQ(Center->PostDepth(), 0u);
    Center->RemoveEventHandler(P, EventHandler::Of<&Thrower::Handle>(&thrower));
    Center->Post<P>(1.0f);
    EXPECT_EQ(counter.Calls, 1) << "the bus works after a failed post";
}

TEST_F(BusPayloads, PostsAndHandlersThatDisagreeWithTheCatalogueAreRefused) {
    struct Reader {
        void Handle(CheckLevelLayerUpdateEventArgs&) {}
    } reader;
    EXPECT_THROW(Center->PostNotification(P), std::logic_error) << "a payload message posted bare";
    EXPECT_THROW(Center->AddEventHandler(MessageType::BuffAdd, EventHandler::Of<P, &Reader::Handle>(&reader)),
                 std::logic_error)
        << "a handler of one message added for another";
    // The payload type named in the call is checked against the message before a payload is
    // loaded, which is why the pooled count stays at zero.
    EXPECT_THROW(Center->Post<ButtonClickEventArgs>(MessageType::GamePause, 1), std::bad_cast);
    EXPECT_THROW(Center->Post<ButtonClickEventArgs>(MessageType::BuffAdd, 1), std::bad_cast);
    EXPECT_EQ(Center->PooledPayloadCount(), 0u) << "nothing taken from the pool";
}

TEST_F(BusPayloads, MessageOutsideTheTableIsACallerError) {
    Bus bus;
    // Both ends of the range are refused: 161 lies past the table and -1 before it.
    // std::out_of_range derives from std::logic_error, so a caller that catches the latter gets
    // these along with the mismatches above.
    EXPECT_THROW(Center->PostNotification(161), std::out_of_range);
    EXPECT_THROW(Center->AddEventHandler(-1, bus.A.Handler()), std::out_of_range);
}

TEST(EventHandlerIdentity, EqualByReceiverAndMember) {
    Bus bus;
    struct Other {
        void One() {}
        void Two() {}
    } other;
    // Two handlers built apart are equal, and removal relies on this: callers pass a freshly built
    // handler, not the one they added.
    EXPECT_EQ(bus.A.Handler(), bus.A.Handler());
    EXPECT_FALSE(bus.A.Handler() == bus.B.Handler());
    // One and Two share a receiver, a signature and an empty body, so the member alone must tell
    // them apart.
    EXPECT_FALSE(EventHandler::Of<&Other::One>(&other) == EventHandler::Of<&Other::Two>(&other));
}

} // namespace
