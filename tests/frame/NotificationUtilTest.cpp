// The post functions: which argument lands in which payload field, the defaults a
// payload returns to, and the button posts.
#include "frame/NotificationUtil.h"

#include "frame/EventArgs.h"
#include "frame/NotificationCenter.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Catches the payload of one message and checks it while the post is under way.
struct Catcher {
    std::function<void(RecyclableEventArgs*)> Check;
    RecyclableEventArgs* Seen = nullptr;
    int Calls = 0;
    void Handle(engine::Object*, RecyclableEventArgs* e) {
        ++Calls;
        Seen = e;
        Check(e);
    }
};

struct PostCase {
    const char* Name;
    MessageType Message;
    std::function<void()> Post;
    std::function<void(RecyclableEventArgs*)> Check;
    // True when the payload's fields are back at their defaults after the post.
    std::function<bool(RecyclableEventArgs*)> IsDefault;
    friend void PrintTo(const PostCase& c, std::ostream* os) { *os << c.Name; }
};

template <class T>
T& As(RecyclableEventArgs* e) {
    return dynamic_cast<T&>(*e);
}

auto* const Collider = reinterpret_cast<engine::Collider*>(0x10);

class PostFunctions : public ::testing::TestWithParam<PostCase> {
protected:
    void SetUp() override { NotificationCenter::GetInstance()->Reset(); }
    void TearDown() override { NotificationCenter::GetInstance()->Reset(); }
};

TEST_P(PostFunctions, FillThePayloadAndGiveItBackReset) {
    const PostCase& c = GetParam();
    Catcher catcher{c.Check};
    NotificationCenter::GetInstance()->AddEventHandler(c.Message,
                                                       EventHandler::Of<&Catcher::Handle>(&catcher));
    c.Post();
    ASSERT_EQ(catcher.Calls, 1);
    EXPECT_FALSE(catcher.Seen->Activity);
    EXPECT_EQ(catcher.Seen->MessageType, c.Message);
    EXPECT_TRUE(c.IsDefault(catcher.Seen));
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, PostFunctions,
    ::testing::Values(
        PostCase{"CharacterQueueMinus", MessageType::CharacterQueueMinus,
                 [] { NotificationUtil::CharacterQueueMinus(7, CharacterQueueMinusType::CharacterSaved); },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<CharacterQueueMinusEventArgs>(e);
                     EXPECT_EQ(p.CharacterElementId, 7);
                     EXPECT_EQ(p.QueueMinusType, CharacterQueueMinusType::CharacterSaved);
                 },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<CharacterQueueMinusEventArgs>(e);
                     return p.CharacterElementId == -1 &&
                            p.QueueMinusType == CharacterQueueMinusType::CharacterDead;
                 }},
        PostCase{"CharacterCollider", MessageType::CharacterCollider,
                 [] { NotificationUtil::CharacterCollider(3, Collider, MessageType::CharacterCollider); },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<CharacterColliderEventArgs>(e);
                     EXPECT_EQ(p.CharacterElementId, 3);
                     EXPECT_EQ(p.Collider, Collider);
                 },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<CharacterColliderEventArgs>(e);
                     return p.CharacterElementId == -1 && p.Collider == nullptr;
                 }},
        PostCase{"BullColliderCharacter", MessageType::BullColliderCharacter,
                 [] { NotificationUtil::BullColliderCharacter(4, Collider, BullFlyState::FlyLeft); },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<BullColliderCharacterEventArgs>(e);
                     EXPECT_EQ(p.BullId, 4);
                     EXPECT_EQ(p.Collider, Collider);
                     EXPECT_EQ(p.FlyState, BullFlyState::FlyLeft);
                 },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<BullColliderCharacterEventArgs>(e);
                     return p.BullId == -1 && p.FlyState == BullFlyState::NotFly && !p.Collider;
                 }},
        PostCase{"SharkDead", MessageType::SharkDead, [] { NotificationUtil::SharkDead(9); },
                 [](RecyclableEventArgs* e) { EXPECT_EQ(As<SharkDeadEventArgs>(e).SharkId, 9); },
                 [](RecyclableEventArgs* e) { return As<SharkDeadEventArgs>(e).SharkId == -1; }},
        PostCase{
            "UpdateCharacterStateCache", MessageType::UpdateCharacterStateCache,
            [] {
                NotificationUtil::UpdateCharacterStateCache({1, 2, 3}, glm::quat(0.0f, 1.0f, 0.0f, 0.0f));
            },
            [](RecyclableEventArgs* e) {
                auto& p = As<UpdateCharacterStateCacheEventArgs>(e);
                EXPECT_EQ(p.NewPosition, glm::vec3(1, 2, 3));
                EXPECT_EQ(p.NewRotation, glm::quat(0.0f, 1.0f, 0.0f, 0.0f));
            },
            [](RecyclableEventArgs* e) {
                auto& p = As<UpdateCharacterStateCacheEventArgs>(e);
                return p.NewPosition == glm::vec3(0.0f) && p.NewRotation == IdentityRotation;
            }},
        PostCase{"UpdateCameraControllerSpeed", MessageType::UpdateCameraControllerSpeed,
                 [] { NotificationUtil::UpdateCameraControllerSpeed(12.5f, -3.0f); },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<UpdateCameraControllerSpeedEventArgs>(e);
                     EXPECT_EQ(p.NewSpeed, 12.5f);
                     EXPECT_EQ(p.PositionZ, -3.0f);
                 },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<UpdateCameraControllerSpeedEventArgs>(e);
                     return p.NewSpeed == 0.0f && p.PositionZ == 0.0f;
                 }},
        PostCase{"BuffCallBack", MessageType::BuffEnd,
                 [] { NotificationUtil::BuffCallBack(MessageType::BuffEnd, BuffType::MonkeyBuff); },
                 [](RecyclableEventArgs* e) {
                     EXPECT_EQ(As<BuffCallBackEventArgs>(e).BuffType, BuffType::MonkeyBuff);
                 },
                 [](RecyclableEventArgs* e) {
                     return As<BuffCallBackEventArgs>(e).BuffType == BuffType::GlobalGodBuff;
                 }},
        PostCase{"SoundChange", MessageType::SoundChange,
                 [] { NotificationUtil::SoundChange("Coin", AudioChangeType::AudioRemove, nullptr); },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<AudioChangeEventArgs>(e);
                     EXPECT_EQ(p.AudioId, "Coin");
                     EXPECT_EQ(p.ChangeType, AudioChangeType::AudioRemove);
                 },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<AudioChangeEventArgs>(e);
                     return p.AudioId.empty() && p.ChangeType == AudioChangeType::AudioAdd && !p.NewParent;
                 }},
        PostCase{"DeActivityAi", MessageType::AiActivityChange,
                 [] { NotificationUtil::DeActivityAi(reinterpret_cast<Ai*>(0x20)); },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<AiActivityChangeEventArgs>(e);
                     EXPECT_EQ(p.ChangeType, AiActivityChange::DisactiveAi);
                     EXPECT_EQ(p.AiElement, reinterpret_cast<Ai*>(0x20));
                 },
                 [](RecyclableEventArgs* e) {
                     auto& p = As<AiActivityChangeEventArgs>(e);
                     return p.ChangeType == AiActivityChange::ActivityAi && !p.AiElement;
                 }},
        PostCase{"Edu3DSelectThemeCollectCoin", MessageType::Edu3DSelectThemeCollectCoin,
                 [] { NotificationUtil::Edu3DSelectThemeCollectCoin(5); },
                 [](RecyclableEventArgs* e) { EXPECT_EQ(As<Edu3DSelectEventArgs>(e).SelectId, 5); },
                 [](RecyclableEventArgs* e) { return As<Edu3DSelectEventArgs>(e).SelectId == -1; }},
        PostCase{"OnHideLayerObj", MessageType::HideLayerObj,
                 [] { NotificationUtil::OnHideLayerObj(UiLayerType::ScoreLayer); },
                 [](RecyclableEventArgs* e) {
                     EXPECT_EQ(As<HideLayerObjEventArgs>(e).Type, UiLayerType::ScoreLayer);
                 },
                 [](RecyclableEventArgs* e) {
                     return As<HideLayerObjEventArgs>(e).Type == UiLayerType::UiLayerTypeCount;
                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

class ButtonPosts : public ::testing::Test {
protected:
    void SetUp() override { Bus->Reset(); }
    void TearDown() override { Bus->Reset(); }
    INotificationCenter* Bus = NotificationCenter::GetInstance();
};

TEST_F(ButtonPosts, UnknownButtonPostsNothing) {
    Catcher catcher{[](RecyclableEventArgs*) {}};
    for (int m = 0; m < MessageCount; ++m) {
        Bus->AddEventHandler(m, EventHandler::Of<&Catcher::Handle>(&catcher));
    }
    NotificationUtil::ButtonClick("NoSuchButton");
    NotificationUtil::ButtonClickWithState("NoSuchButton", 3);
    EXPECT_EQ(catcher.Calls, 0);
    EXPECT_EQ(Bus->PooledPayloadCount(), 0u);
}

TEST_F(ButtonPosts, PlainButtonPostsItsMessageWithoutPayload) {
    Catcher catcher{[](RecyclableEventArgs* e) { EXPECT_EQ(e, nullptr); }};
    Bus->AddEventHandler(MessageType::ToEduGame, EventHandler::Of<&Catcher::Handle>(&catcher));
    NotificationUtil::ButtonClick("QuitButton");
    NotificationUtil::ButtonClick("BackHomeButton");
    EXPECT_EQ(catcher.Calls, 2);
}

TEST_F(ButtonPosts, ButtonWithStateCarriesItInAButtonPayload) {
    Catcher catcher{[](RecyclableEventArgs* e) { EXPECT_EQ(As<ButtonClickEventArgs>(e).State, 2); }};
    Bus->AddEventHandler(MessageType::LanguageSwitch, EventHandler::Of<&Catcher::Handle>(&catcher));
    NotificationUtil::ButtonClickWithState("LanguageButton", 2);
    EXPECT_EQ(catcher.Calls, 1);
    EXPECT_EQ(As<ButtonClickEventArgs>(catcher.Seen).State, -1);
}

TEST_F(ButtonPosts, StateOnAButtonWhoseMessageCarriesNoButtonPayloadFailsBeforePosting) {
    Catcher catcher{[](RecyclableEventArgs*) {}};
    Bus->AddEventHandler(MessageType::GamePause, EventHandler::Of<&Catcher::Handle>(&catcher));
    EXPECT_THROW(NotificationUtil::ButtonClickWithState("PauseButton", 1), std::bad_cast);
    EXPECT_EQ(catcher.Calls, 0);
}

} // namespace
