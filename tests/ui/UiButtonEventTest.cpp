// Buttons leave the screens only by name: a press plays the click sound under the UI
// camera and posts the message the button table gives for the object's name, with the
// button's state when it carries one.
#include "ui/UiButtonEvent.h"

#include "engine/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Touch.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "support/BareGame.h"
#include "support/GameHarness.h"
#include "ui/UguiButtonEvent.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks what a pressed button sends over the bus by subscribing a recorder to it and comparing
// the record after each press. The handlers are bound to the recorder's address, so it has to stay
// in place while subscribed and is cleared by assignment, not replaced. Most tests drive the
// button component directly and without stepping a frame, so the event component must answer as
// soon as it is added. The last test goes through a booted game with queued touches, where each
// phase takes effect only when a frame is stepped.
struct Heard {
    std::vector<std::string> Sounds;
    engine::Transform* SoundParent = nullptr;
    int Settings = 0;
    int Pauses = 0;
    // A list rather than a last value, so that a message posted twice, {2, 2}, differs from one
    // post, {2}, and from none, {}.
    std::vector<int> HandleStates;
    std::vector<int> AdStates;

    void OnSound(AudioChangeEventArgs& e) {
        Sounds.push_back(e.AudioId);
        // Overwritten by each sound, so only the parent of the latest one can be checked.
        SoundParent = e.NewParent;
    }
    void OnSetting() { ++Settings; }
    void OnPause() { ++Pauses; }
    void OnHandle(ButtonClickEventArgs& e) { HandleStates.push_back(e.State); }
    void OnWatchAd(ButtonClickEventArgs& e) { AdStates.push_back(e.State); }
};

class ButtonPress : public ::testing::Test {
protected:
    ButtonPress() {
        INotificationCenter& bus = m_game.Bus();
        // Handlers that take arguments name the message type as a template argument as well; those
        // without arguments name only the method.
        bus.AddEventHandler(MessageType::SoundChange,
                            EventHandler::Of<MessageType::SoundChange, &Heard::OnSound>(&m_heard));
        bus.AddEventHandler(MessageType::ShowSetting, EventHandler::Of<&Heard::OnSetting>(&m_heard));
        bus.AddEventHandler(MessageType::GamePause, EventHandler::Of<&Heard::OnPause>(&m_heard));
        bus.AddEventHandler(MessageType::HandleSwitch,
                            EventHandler::Of<MessageType::HandleSwitch, &Heard::OnHandle>(&m_heard));
        bus.AddEventHandler(MessageType::WatchAd,
                            EventHandler::Of<MessageType::WatchAd, &Heard::OnWatchAd>(&m_heard));
        // This transform is the one the click sound must name as its parent, so it has to be set
        // on the manager before a test presses anything.
        m_camera = m_game.Engine().GetWorld().CreateGameObject("Camera");
        UiManager::Instance()->UICamera = &m_camera->GetTransform();
    }

    // A button object of that name; the event component comes after the button, as in content.
    template <class Event>
    Event* MakeButton(const std::string& name, bool hasState = false, int state = -1) {
        engine::GameObject* object = m_game.Engine().GetWorld().CreateGameObject(name);
        // Presses go to the button made last: a second call moves m_button on, while the earlier
        // object stays in the world.
        m_button = object->AddComponent<engine::Button>();
        Event* event = object->AddComponent<Event>();
        event->HasState = hasState;
        event->StateArgs = state;
        return event;
    }

    BareGame m_game;
    Heard m_heard;
    engine::GameObject* m_camera = nullptr;
    engine::Button* m_button = nullptr;
};

TEST_F(ButtonPress, ClickPlaysTheSoundAndPostsTheMessageOfTheButtonsName) {
    struct Case {
        const char* Name;
        bool HasState;
        int State;
        int Settings;
        std::vector<int> HandleStates;
        std::vector<int> AdStates;
    };
    // In the second row the name HandleChangeButton with state 2 must give HandleStates {2}, no
    // settings message and no ad state. The unknown name comes with and without a state, as
    // neither may reach a recorded message although both still sound.
    const Case cases[] = {
        {"SettingButton", false, -1, 1, {}, {}}, {"HandleChangeButton", true, 2, 0, {2}, {}},
        {"WatchAdButton", true, 5, 0, {}, {5}},  {"NoSuchButton", false, -1, 0, {}, {}},
        {"NoSuchButton", true, 3, 0, {}, {}},
    };
    for (const Case& c : cases) {
        // Assigning in place clears the record but keeps the subscriptions, which point at
        // m_heard. Without it the second row would still see Settings at 1 from the first.
        m_heard = Heard{};
        UiButtonEvent* event = MakeButton<UiButtonEvent>(c.Name, c.HasState, c.State);
        EXPECT_EQ(event->ButtonName(), c.Name);
        m_button->OnClick();
        // Comparing the whole list also catches a click that sounds twice.
        EXPECT_EQ(m_heard.Sounds, std::vector<std::string>{"UIButton"})
            << c.Name << ": the click always sounds";
        EXPECT_EQ(m_heard.SoundParent, &m_camera->GetTransform()) << c.Name;
        EXPECT_EQ(m_heard.Settings, c.Settings) << c.Name;
        EXPECT_EQ(m_heard.HandleStates, c.HandleStates) << c.Name;
        EXPECT_EQ(m_heard.AdStates, c.AdStates) << c.Name;
    }
}

TEST_F(ButtonPress, AStateSetWhileTheScreenRunsIsTheOnePosted) {
    UiButtonEvent* event = MakeButton<UiButtonEvent>("HandleChangeButton", true, 0);
    // The component was set up with 0. Had it copied the state at that time, the press would post
    // 0 and not 1.
    event->StateArgs = 1;
    m_button->OnClick();
    EXPECT_EQ(m_heard.HandleStates, std::vector<int>{1});
}

TEST_F(ButtonPress, ADisabledButtonPostsNothing) {
    MakeButton<UiButtonEvent>("SettingButton");
    m_button->SetEnabled(false);
    // The click is called directly, so the disabled button itself has to swallow it; the sound
    // must stay away as well as the message.
    m_button->OnClick();
    EXPECT_TRUE(m_heard.Sounds.empty());
    EXPECT_EQ(m_heard.Settings, 0);
}

// The run display's buttons count the lift of the finger, not its fall.
TEST_F(ButtonPress, RunDisplayButtonPressesOnPointerUp) {
    MakeButton<UguiButtonEvent>("PauseButton");
    m_button->OnPointerDown();
    // Checked between the two halves of the press, since afterwards a post on pointer down could
    // not be told from one on pointer up.
    EXPECT_EQ(m_heard.Pauses, 0);
    EXPECT_TRUE(m_heard.Sounds.empty());
    m_button->OnPointerUp();
    EXPECT_EQ(m_heard.Pauses, 1);
    EXPECT_EQ(m_heard.Sounds, std::vector<std::string>{"UIButton"});

    MakeButton<UguiButtonEvent>("HandleChangeButton", true, 2);
    m_button->OnPointerDown();
    m_button->OnPointerUp();
    // The record was not cleared after the pause press, so only HandleStates, which that press
    // left empty, is compared here.
    EXPECT_EQ(m_heard.HandleStates, std::vector<int>{2});
}

// A player's tap through the UI camera of the booted game, on a button placed on the
// shipped UI root.
TEST(ButtonTap, AFingerLiftedOnAButtonSoundsTheClickUnderTheUiCameraAndPosts) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    game.Step();
    engine::GameObject* uiRoot = UiManager::Instance()->GetGameObject()->FindChild("UI Root");
    // An assertion that ends the test, because the root is dereferenced on the next line.
    ASSERT_NE(uiRoot, nullptr);
    // The object is not moved after it is parented, which is why the touch below aims at canvas
    // point (0, 0).
    engine::GameObject* object = game.World().CreateGameObject("SettingButton", &uiRoot->GetTransform());
    object->AddComponent<engine::Sprite>()->SetSize({300.0f, 150.0f});
    object->AddComponent<engine::BoxCollider2D>()->SetSize({300.0f, 150.0f});
    object->AddComponent<engine::Button>();
    object->AddComponent<UiButtonEvent>();
    Heard heard;
    INotificationCenter& bus = GameContext::Current().Bus();
    bus.AddEventHandler(MessageType::SoundChange,
                        EventHandler::Of<MessageType::SoundChange, &Heard::OnSound>(&heard));
    bus.AddEventHandler(MessageType::ShowSetting, EventHandler::Of<&Heard::OnSetting>(&heard));
    // Runs a frame with the new components in place before any touch is queued.
    game.Step();

    // The cast to a reference throws std::bad_cast if the device is another backend, so no null
    // check is needed.
    auto& device = dynamic_cast<engine::HeadlessBackend&>(game.Engine().Device());
    const glm::vec2 screen(static_cast<float>(device.ScreenWidth()),
                           static_cast<float>(device.ScreenHeight()));
    // Touches are queued in screen coordinates, so the canvas point is converted for the device's
    // current size.
    const glm::vec2 centre = uiRoot->GetComponent<engine::UiRoot>()->CanvasToScreen({0.0f, 0.0f}, screen);
    device.QueueTouch(0, engine::TouchPhase::Began, centre);
    game.Step();
    EXPECT_EQ(heard.Settings, 0) << "not before the finger lifts";
    device.QueueTouch(0, engine::TouchPhase::Ended, centre);
    game.Step();
    EXPECT_EQ(heard.Settings, 1);
    EXPECT_EQ(heard.Sounds, std::vector<std::string>{"UIButton"});
    EXPECT_EQ(heard.SoundParent, UiManager::Instance()->UICamera);
    // The comparison above would also hold if both pointers were null, as SoundParent is before
    // any sound; this rules that out.
    EXPECT_NE(heard.SoundParent, nullptr);
    // The recorder is a local declared after the game and so is destroyed first; the bus must not
    // keep handlers that point at it. Each handler is built again from the same method and object
    // to name the one to remove.
    bus.RemoveEventHandler(MessageType::SoundChange,
                           EventHandler::Of<MessageType::SoundChange, &Heard::OnSound>(&heard));
    bus.RemoveEventHandler(MessageType::ShowSetting, EventHandler::Of<&Heard::OnSetting>(&heard));
}

} // namespace
