// Posts inside posts: changes to a slot made by an inner post leave every post under way
// with the handlers it began with, as a single post does, and withdrawals reach them all.
#include "frame/bus/NotificationCenter.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives a bus through posts that start inside other posts and compares the order of calls with an
// expected string. A case's setup gives the handlers one-shot actions that post again or change a
// slot. The test then posts M, checks the recorded names and that the depth is back at zero, and
// posts M once more. The actions are spent by then, so the second string shows what the changes
// left registered.
constexpr MessageType M = MessageType::GamePause;
constexpr MessageType N = MessageType::GameResume;

struct Nest;

// A handler that notes its name and runs its action the first time it is called.
struct Named {
    std::string Name;
    Nest* Owner = nullptr;
    std::function<void()> Once;
    void Handle();
    EventHandler Handler() { return EventHandler::Of<&Named::Handle>(this); }
};

struct Nest {
    NotificationCenter Bus;
    std::string Calls;
    Named A{"A", this}, B{"B", this}, C{"C", this}, D{"D", this}, X{"X", this};
};

void Named::Handle() {
    // Noted before the action runs, so the names from an inner post follow the handler that
    // started it.
    Owner->Calls += (Owner->Calls.empty() ? "" : " ") + Name;
    // Emptying Once before the call stops A from posting again when the inner post reaches it, and
    // lets an action install its successor without destroying the function that is running.
    if (auto action = std::exchange(Once, nullptr)) {
        action();
    }
}

struct NestCase {
    const char* Name;
    // Handlers A, B and C are on M; A posts again from within, where the case acts.
    std::function<void(Nest&)> Setup;
    const char* FirstPost;
    const char* SecondPost;
    friend void PrintTo(const NestCase& c, std::ostream* os) { *os << c.Name; }
};

class BusNesting : public ::testing::TestWithParam<NestCase> {};

TEST_P(BusNesting, EveryPostUnderWayKeepsTheHandlersItBeganWith) {
    Nest nest;
    for (Named* h : {&nest.A, &nest.B, &nest.C}) {
        nest.Bus.AddEventHandler(M, h->Handler());
    }
    GetParam().Setup(nest);
    nest.Bus.PostNotification(M);
    EXPECT_EQ(nest.Calls, GetParam().FirstPost) << "first post";
    EXPECT_EQ(nest.Bus.PostDepth(), 0u);
    nest.Calls.clear();
    nest.Bus.PostNotification(M);
    EXPECT_EQ(nest.Calls, GetParam().SecondPost) << "second post";
}

INSTANTIATE_TEST_SUITE_P(
    Bus, BusNesting,
    ::testing::Values(NestCase{"RemovalInAnInnerPost",
                               [](Nest& n) {
                                   n.A.Once = [&n] { n.Bus.PostNotification(M); };
                                   // C is off the slot from here, yet the inner post and then the
                                   // outer one still call it; the next post gives A B.
                                   n.B.Once = [&n] { n.Bus.RemoveEventHandler(M, n.C.Handler()); };
                               },
                               "A A B C B C", "A B"},
                      NestCase{"WithdrawalInAnInnerPostReachesTheOuterPost",
                               [](Nest& n) {
                                   n.A.Once = [&n] { n.Bus.PostNotification(M); };
                                   n.B.Once = [&n] {
                                       // Unlike a removal, this also takes C out of both posts
                                       // under way, so each stops after B.
                                       n.Bus.WithdrawEventHandler(static_cast<int>(M), n.C.Handler());
                                   };
                               },
                               "A A B B", "A B"},
                      NestCase{"AdditionInAnInnerPost",
                               [](Nest& n) {
                                   n.A.Once = [&n] { n.Bus.PostNotification(M); };
                                   n.B.Once = [&n] { n.Bus.AddEventHandler(M, n.D.Handler()); };
                               },
                               "A A B C B C", "A B C D"},
                      NestCase{"ThreeDeepWithChangesAtEachDepth",
                               [](Nest& n) {
                                   n.A.Once = [&n] {
                                       // The first call of A arms its second, which makes the
                                       // posts three deep. The innermost runs A B C and adds D;
                                       // the middle one goes on with B, which removes A, and then
                                       // C; the outermost ends with B C.
                                       n.A.Once = [&n] { n.Bus.PostNotification(M); };
                                       n.Bus.PostNotification(M);
                                   };
                                   n.B.Once = [&n] {
                                       n.B.Once = [&n] { n.Bus.RemoveEventHandler(M, n.A.Handler()); };
                                       n.Bus.AddEventHandler(M, n.D.Handler());
                                   };
                               },
                               "A A A B C B C B C", "B C D"},
                      NestCase{"AnotherMessagesPostChangesThisSlot",
                               [](Nest& n) {
                                   n.Bus.AddEventHandler(N, n.X.Handler());
                                   n.A.Once = [&n] { n.Bus.PostNotification(N); };
                                   // The change comes from a post of N but touches the slot that
                                   // the outer post of M is going through: B is still called after
                                   // X and is missing next time.
                                   n.X.Once = [&n] { n.Bus.RemoveEventHandler(M, n.B.Handler()); };
                               },
                               "A X B C", "A C"},
                      NestCase{"ResetInAnInnerPost",
                               [](Nest& n) {
                                   n.A.Once = [&n] { n.Bus.PostNotification(M); };
                                   // Reset drops the registrations at depth two, and both posts
                                   // still finish with the handlers they began with.
                                   n.B.Once = [&n] { n.Bus.Reset(); };
                               },
                               "A A B C B C", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
