// The post functions: which argument lands in which payload field, the defaults a
// payload returns to, and the button posts.
#include "frame/bus/NotificationUtil.h"

#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationCenter.h"
#include "support/BareGame.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Catches the payload of one message and checks it while the post is under way.
template <MessageType Message>
struct Catcher {
    std::function<void(PayloadOf<Message>&)> Check;
    // Kept so that the payload can be looked at again once the post has given it back; null until
    // the handler has run.
    PayloadOf<Message>* Seen = nullptr;
    int Calls = 0;
    void Handle(PayloadOf<Message>& e) {
        ++Calls;
        Seen = &e;
        // The fields hold the posted arguments during the post; they are back at their defaults
        // once it ends.
        Check(e);
    }
};

// One payload test with its payload type hidden. The messages have payloads of different types,
// while a GoogleTest table needs one parameter type, so Case wraps the typed checks in a function
// that takes just the bus.
struct PostCase {
    const char* Name;
    // Registers a catcher on the bus, posts, and checks what it caught.
    std::function<void(INotificationCenter&)> Run;
    friend void PrintTo(const PostCase& c, std::ostream* os) { *os << c.Name; }
};

// `isDefault` tells whether the payload's fields are back at their defaults after the post.
template <MessageType Message>
PostCase Case(const char* name, std::function<void()> post, std::function<void(PayloadOf<Message>&)> check,
              std::function<bool(PayloadOf<Message>&)> isDefault) {
    // Copies the three functions into the returned case, because the table runs it after this call
    // has ended.
    return {name, [=](INotificationCenter& bus) {
                Catcher<Message> catcher{check};
                // The catcher must be on the bus before post() runs, as a post calls the handlers
                // registered when it begins.
                bus.AddEventHandler(Message, EventHandler::Of<Message, &Catcher<Message>::Handle>(&catcher));
                post();
                // Stops here if the handler was not called, since Seen is then null.
                ASSERT_EQ(catcher.Calls, 1);
                EXPECT_FALSE(catcher.Seen->Activity);
                // The message a payload belongs to is not one of the fields that the return
                // resets.
                EXPECT_EQ(catcher.Seen->MessageType, Message);
                EXPECT_TRUE(isDefault(*catcher.Seen));
            }};
}

// A made-up non-null address that these tests compare and do not dereference; it lets a check tell
// a stored pointer from the null default.
auto* const Collider = reinterpret_cast<engine::Collider*>(0x10);

// Builds a game around each case. The post functions take no bus argument and reach the game's bus
// by themselves, so the catcher has to be registered on that same one.
class PostFunctions : public ::testing::TestWithParam<PostCase> {
protected:
    BareGame Game;
};

TEST_P(PostFunctions, FillThePayloadAndGiveItBackReset) {
    GetParam().Run(Game.Bus());
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, PostFunctions,
    ::testing::Values(
        Case<MessageType::CharacterQueueMinus>(
            "CharacterQueueMinus",
            [] { NotificationUtil::CharacterQueueMinus(7, CharacterQueueMinusType::CharacterSaved); },
            [](auto& e) {
                auto& p = e;
                // The posted values differ from the defaults, 7 against -1 and CharacterSaved
                // against CharacterDead, so neither a field left unfilled nor one left unreset can
                // pass.
                EXPECT_EQ(p.CharacterElementId, 7);
                EXPECT_EQ(p.QueueMinusType, CharacterQueueMinusType::CharacterSaved);
            },
            [](auto& e) {
                auto& p = e;
                return p.CharacterElementId == -1 &&
                       p.QueueMinusType == CharacterQueueMinusType::CharacterDead;
            }),
        Case<MessageType::CharacterCollider>(
            "CharacterCollider",
            [] { NotificationUtil::CharacterCollider(3, Collider, MessageType::CharacterCollider); },
            [](auto& e) {
                auto& p = e;
                EXPECT_EQ(p.CharacterElementId, 3);
                EXPECT_EQ(p.Collider, Collider);
            },
            [](auto& e) {
                auto& p = e;
                return p.CharacterElementId == -1 && p.Collider == nullptr;
            }),
        Case<MessageType::BullColliderCharacter>(
            "BullColliderCharacter",
            [] { NotificationUtil::BullColliderCharacter(4, Collider, BullFlyState::FlyLeft); },
            [](auto& e) {
                auto& p = e;
                EXPECT_EQ(p.BullId, 4);
                EXPECT_EQ(p.Collider, Collider);
                EXPECT_EQ(p.FlyState, BullFlyState::FlyLeft);
            },
            [](auto& e) {
                auto& p = e;
                return p.BullId == -1 && p.FlyState == BullFlyState::NotFly && !p.Collider;
            }),
        Case<MessageType::SharkDead>(
            "SharkDead", [] { NotificationUtil::SharkDead(9); }, [](auto& e) { EXPECT_EQ(e.SharkId, 9); },
            [](auto& e) { return e.SharkId == -1; }),
        Case<MessageType::UpdateCharacterStateCache>(
            "UpdateCharacterStateCache",
            [] {
                // One component is 1 and the others are 0: a unit quaternion that is not the
                // identity, with values that compare exactly.
                NotificationUtil::UpdateCharacterStateCache({1, 2, 3}, glm::quat(0.0f, 1.0f, 0.0f, 0.0f));
            },
            [](auto& e) {
                auto& p = e;
                EXPECT_EQ(p.NewPosition, glm::vec3(1, 2, 3));
                EXPECT_EQ(p.NewRotation, glm::quat(0.0f, 1.0f, 0.0f, 0.0f));
            },
            [](auto& e) {
                auto& p = e;
                // The default rotation is the identity; a quaternion of zeros would be no rotation
                // at all.
                return p.NewPosition == glm::vec3(0.0f) && p.NewRotation == IdentityRotation;
            }),
        Case<MessageType::UpdateCameraControllerSpeed>(
            "UpdateCameraControllerSpeed",
            [] { NotificationUtil::UpdateCameraControllerSpeed(12.5f, -3.0f); },
            [](auto& e) {
                auto& p = e;
                // Both arguments are floats, so different values are needed to catch a swap of
                // speed and position.
                EXPECT_EQ(p.NewSpeed, 12.5f);
                EXPECT_EQ(p.PositionZ, -3.0f);
            },
            [](auto& e) {
                auto& p = e;
                return p.NewSpeed == 0.0f && p.PositionZ == 0.0f;
            }),
        Case<MessageType::BuffEnd>(
            "BuffCallBack",
            [] { NotificationUtil::BuffCallBack(MessageType::BuffEnd, BuffType::MonkeyBuff); },
            [](auto& e) { EXPECT_EQ(e.BuffType, BuffType::MonkeyBuff); },
            [](auto& e) { return e.BuffType == BuffType::GlobalGodBuff; }),
        Case<MessageType::SoundChange>(
            "SoundChange",
            [] { NotificationUtil::SoundChange("Coin", AudioChangeType::AudioRemove, nullptr); },
            [](auto& e) {
                auto& p = e;
                // The post function takes the id first, whereas posting SoundChange on the bus
                // itself takes it last.
                EXPECT_EQ(p.AudioId, "Coin");
                EXPECT_EQ(p.ChangeType, AudioChangeType::AudioRemove);
            },
            [](auto& e) {
                auto& p = e;
                return p.AudioId.empty() && p.ChangeType == AudioChangeType::AudioAdd && !p.NewParent;
            }),
        Case<MessageType::AiActivityChange>(
            "DeActivityAi", [] { NotificationUtil::DeActivityAi(reinterpret_cast<Ai*>(0x20)); },
            [](auto& e) {
                auto& p = e;
                // The caller passes just the Ai; the function adds the change type, which differs
                // from the default, so a missing assignment would show.
                EXPECT_EQ(p.ChangeType, AiActivityChange::DisactiveAi);
                EXPECT_EQ(p.AiElement, reinterpret_cast<Ai*>(0x20));
            },
            [](auto& e) {
                auto& p = e;
                return p.ChangeType == AiActivityChange::ActivityAi && !p.AiElement;
            }),
        Case<MessageType::Edu3DSelectThemeCollectCoin>(
            "Edu3DSelectThemeCollectCoin", [] { NotificationUtil::Edu3DSelectThemeCollectCoin(5); },
            [](auto& e) { EXPECT_EQ(e.SelectId, 5); }, [](auto& e) { return e.SelectId == -1; }),
        Case<MessageType::HideLayerObj>(
            "OnHideLayerObj", [] { NotificationUtil::OnHideLayerObj(UiLayerType::ScoreLayer); },
            [](auto& e) { EXPECT_EQ(e.Type, UiLayerType::ScoreLayer); },
            [](auto& e) { return e.Type == UiLayerType::UiLayerTypeCount; })),
    [](const auto& info) { return std::string(info.param.Name); });

class ButtonPosts : public ::testing::Test {
protected:
    BareGame Game;
    // Declared after Game because its initializer uses it.
    INotificationCenter* Bus = &Game.Bus();
};

// Counts the calls of a handler that reads no payload.
struct Counter {
    int Calls = 0;
    void Handle() { ++Calls; }
};

TEST_F(ButtonPosts, UnknownButtonPostsNothing) {
    Counter counter;
    // Listens on the whole table by number. This works for messages with and without a payload
    // because the handler takes none.
    for (int m = 0; m < MessageCount; ++m) {
        Bus->AddEventHandler(m, EventHandler::Of<&Counter::Handle>(&counter));
    }
    NotificationUtil::ButtonClick("NoSuchButton");
    NotificationUtil::ButtonClickWithState("NoSuchButton", 3);
    EXPECT_EQ(counter.Calls, 0);
    // No payload was even loaded: one that had been given back would still be counted here.
    EXPECT_EQ(Bus->PooledPayloadCount(), 0u);
}

TEST_F(ButtonPosts, PlainButtonPostsItsMessageWithoutPayload) {
    Counter counter;
    Bus->AddEventHandler(MessageType::ToEduGame, EventHandler::Of<&Counter::Handle>(&counter));
    // Two button names lead to the same message, hence two calls on the one slot.
    NotificationUtil::ButtonClick("QuitButton");
    NotificationUtil::ButtonClick("BackHomeButton");
    EXPECT_EQ(counter.Calls, 2);
    EXPECT_EQ(Bus->PooledPayloadCount(), 0u);
}

TEST_F(ButtonPosts, ButtonWithStateCarriesItInAButtonPayload) {
    constexpr MessageType Language = MessageType::LanguageSwitch;
    Catcher<Language> catcher{[](ButtonClickEventArgs& e) { EXPECT_EQ(e.State, 2); }};
    Bus->AddEventHandler(Language, EventHandler::Of<Language, &Catcher<Language>::Handle>(&catcher));
    NotificationUtil::ButtonClickWithState("LanguageButton", 2);
    EXPECT_EQ(catcher.Calls, 1);
    // Read after the post: the 2 that the handler saw has been reset.
    EXPECT_EQ(catcher.Seen->State, -1);
}

TEST_F(ButtonPosts, StateOnAButtonWhoseMessageCarriesNoButtonPayloadFailsBeforePosting) {
    Counter counter;
    Bus->AddEventHandler(MessageType::GamePause, EventHandler::Of<&Counter::Handle>(&counter));
    // The message of PauseButton carries no ButtonClickEventArgs, so this throws before a payload
    // is taken out or a handler is called.
    EXPECT_THROW(NotificationUtil::ButtonClickWithState("PauseButton", 1), std::bad_cast);
    EXPECT_EQ(counter.Calls, 0);
    EXPECT_EQ(Bus->CheckedOutPayloadCount(), 0u);
}

} // namespace
