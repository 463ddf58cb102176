// The screen manager: layers built one per frame into their slots, shown and hidden with
// the shared dim background, hidden for good only when their hide animation ends, the
// language refresh and its one-frame flag, and the four direct events.
#include "UiTestLayers.h"
#include "engine/assets/ContentError.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/LayerEventController.h"
#include "ui/LoadingUiLayer.h"
#include "ui/PopBgUiLayer.h"
#include "ui/SubLayerEventController.h"
#include "ui/UIEventController.h"
#include "ui/UiLabel.h"
#include "ui/UiStateManager.h"

#include <functional>
#include <typeinfo>

namespace {

using uitest::UiManagerFixture;
// Drives a screen manager through start-up, showing and hiding, language changes and event
// raising, and looks at layer flags, root objects and a journal of calls. Start-up runs in stages:
// FirstInitStart, FirstInitUi until it returns true, and an end that makes IsInit true; FirstInit
// does it in one call. From then on layers tick with the engine's frames. Hide ends travel as
// direct events on the manager, while the request to change the language and the splash's end go
// over the bus.
constexpr UiLayerType Setting = UiLayerType::SettingLayer;
constexpr UiLayerType Popularity = UiLayerType::PopularityLayer;
constexpr UiLayerType Game = UiLayerType::MissionLayer;
constexpr UiLayerType Relive = UiLayerType::VendingMachineLayer;
constexpr UiLayerType PopBg = UiLayerType::PopBgLayer;

using UiManagerStartUp = UiManagerFixture;

TEST_F(UiManagerStartUp, BuildsOneLayerPerCallIntoTheSlotOfItsType) {
    m_manager->FirstInitStart();
    // Counts the calls that return false: one for each configured layer, with true coming only on
    // the call after the last, so eight rows give eight.
    int building = 0;
    while (!m_manager->FirstInitUi()) {
        ++building;
        ASSERT_LE(building, 100) << "the build never reports done";
    }
    EXPECT_EQ(building, static_cast<int>(std::size(Layers)));
    EXPECT_TRUE(m_manager->FirstInitUi()) << "done stays done";
    EXPECT_FALSE(m_manager->IsInit());

    // typeid on a reference to a polymorphic class gives the class of the object itself, so this
    // names the concrete layer the factory made.
    const auto classOf = [this](UiLayerType type) -> const std::type_info& {
        const UiLayer& layer = *m_manager->GetLayer(type);
        return typeid(layer);
    };
    EXPECT_EQ(classOf(UiLayerType::AppLoadingLayer), typeid(AppLoadingUiLayer));
    EXPECT_EQ(classOf(UiLayerType::LoadingLayer), typeid(LoadingUiLayer));
    // Type 4 has no class registered in the fixture, so the factory's fallback fills its slot.
    EXPECT_EQ(classOf(static_cast<UiLayerType>(4)), typeid(EmptyUiLayer));
    EXPECT_EQ(classOf(PopBg), typeid(PopBgUiLayer));
    EXPECT_EQ(m_manager->GetLayer(Setting)->GetGameObject(), Root(Setting));
    EXPECT_EQ(m_manager->GameLoading(), m_manager->GetLayer(UiLayerType::LoadingLayer));
    EXPECT_THROW(m_manager->GetLayer(UiLayerType::MainLayer), std::logic_error) << "a slot not configured";
    EXPECT_THROW(m_manager->GetLayer(UiLayerType::UiLayerTypeCount), std::out_of_range);
}

TEST_F(UiManagerStartUp, EndHidesEveryLayerAndShowsOnlyTheSplash) {
    // Only the splash's root starts on in the fixture, so this one is switched on by hand to show
    // that the end of start-up puts it away.
    Root(PopBg)->SetActive(true);
    m_manager->FirstInit();
    EXPECT_TRUE(m_manager->IsInit());
    for (const uitest::LayerRow& row : Layers) {
        const bool splash = row.Type == UiLayerType::AppLoadingLayer;
        EXPECT_EQ(Shown(row.Type), splash) << static_cast<int>(row.Type);
        EXPECT_EQ(Active(row.Type), splash) << static_cast<int>(row.Type);
    }
    EXPECT_EQ(m_manager->UICamera, &m_manager->GetGameObject()->FindChild("UI Root/Camera")->GetTransform());
}

TEST_F(UiManagerStartUp, ALayerOfATypeOutsideTheTableStopsTheBuild) {
    // Rows are built in list order, so the two before this one still succeed and the third call
    // throws.
    m_manager->Config.LayerList[2].Type = UiLayerType::UiLayerTypeCount;
    m_manager->FirstInitStart();
    EXPECT_FALSE(m_manager->FirstInitUi());
    EXPECT_FALSE(m_manager->FirstInitUi());
    EXPECT_THROW(m_manager->FirstInitUi(), std::out_of_range);
}

TEST_F(UiManagerStartUp, ARootMissingFromTheSceneIsAContentError) {
    m_manager->Config.LayerList[0].LayerPath = "UI Root/NoSuchLayer";
    m_manager->FirstInitStart();
    EXPECT_THROW(m_manager->FirstInitUi(), engine::ContentError);
}

class UiManagerLayers : public UiManagerFixture {
protected:
    // The base constructor has already filled the config and made the roots, so start-up can run
    // here; one frame then passes before the test body.
    UiManagerLayers() {
        m_manager->FirstInit();
        Step();
    }
};

// The background is one flag: any pop layer's hide takes it away, a second pop layer
// changes nothing, and a pop layer that turned itself away in its Show brings none.
TEST_F(UiManagerLayers, PopBackgroundFollowsThePopLayersShownAndHidden) {
    using Action = std::function<void(UiManager&)>;
    const auto show = [](UiLayerType t) { return Action([t](UiManager& m) { m.ShowLayer(t); }); };
    const auto hide = [](UiLayerType t) { return Action([t](UiManager& m) { m.HideLayer(t); }); };
    struct Case {
        const char* Name;
        std::vector<Action> Actions;
        bool Background;
    };
    // In the last case Setting brings the background, then Relive's Show calls HideLayer on
    // itself, which takes it away; Relive is not shown when its Show returns, so nothing brings it
    // back. With two pop-ups and one closed the background goes too, though Setting is still open,
    // as open pop-ups are not counted.
    const Case cases[] = {
        {"a screen that is not a pop-up", {show(Game)}, false},
        {"a pop-up", {show(Setting)}, true},
        {"a pop-up shown and closed", {show(Setting), hide(Setting)}, false},
        {"a second pop-up over the first", {show(Setting), show(Popularity)}, true},
        {"two pop-ups, one closed", {show(Setting), show(Popularity), hide(Popularity)}, false},
        {"a pop-up, then another screen hidden", {show(Setting), hide(Game)}, true},
        {"a pop-up shown twice", {show(Setting), show(Setting)}, true},
        {"a pop-up that turns itself away", {show(Relive)}, false},
        {"a pop-up open when another turns itself away", {show(Setting), show(Relive)}, false},
    };
    for (const Case& c : cases) {
        // Hides the four layers the cases use, so a background left by one case cannot reach the
        // next.
        for (const UiLayerType type : {Setting, Popularity, Game, Relive}) {
            m_manager->HideLayer(type);
        }
        for (const Action& action : c.Actions) {
            action(*m_manager);
        }
        EXPECT_EQ(Shown(PopBg), c.Background) << c.Name;
        EXPECT_EQ(Active(PopBg), c.Background) << c.Name;
    }
    // Relive's own Hide switches its root off at once, unlike the tweened layers, whose roots wait
    // for the hide event.
    EXPECT_FALSE(Shown(Relive));
    EXPECT_FALSE(Active(Relive));
}

// A tweened layer keeps its root on while its hide plays; the end of the hide switches
// it off only when it names this layer and the layer was not shown again meanwhile.
TEST_F(UiManagerLayers, HideEventSwitchesOffOnlyTheNamedLayerStillHidden) {
    engine::World& world = m_game.Engine().GetWorld();
    auto* settingEnd = world.CreateGameObject("SettingHideEnd")->AddComponent<LayerEventController>();
    settingEnd->LayerType = Setting;
    auto* events = world.CreateGameObject("Events")->AddComponent<UIEventController>();

    m_manager->ShowLayer(Setting);
    m_manager->ShowLayer(Popularity);
    m_manager->HideLayer(Setting);
    m_manager->HideLayer(Popularity);
    EXPECT_TRUE(Active(Setting)) << "still playing its hide";
    // Both layers are hidden with their roots still on at this point, so only the type in the
    // event can tell them apart.
    settingEnd->HideLayerObj();
    EXPECT_FALSE(Active(Setting));
    EXPECT_TRUE(Active(Popularity)) << "the event named another layer";
    events->HideLayerObj(Popularity);
    EXPECT_FALSE(Active(Popularity));

    m_manager->ShowLayer(Setting);
    m_manager->HideLayer(Setting);
    m_manager->ShowLayer(Setting);
    // This end belongs to the hide before the last show, and the manager must ignore it because
    // the layer is shown by now.
    settingEnd->HideLayerObj();
    EXPECT_TRUE(Active(Setting)) << "shown again before the hide ended";
    EXPECT_TRUE(Shown(Setting));
}

TEST_F(UiManagerLayers, LayersTickEveryFrameOnlyWhileTheApplicationHasFocus) {
    // The cast holds because the fixture registers TweenedTestLayer for this type. The layer was
    // never shown, so the count also proves that hidden layers tick.
    const auto* game = static_cast<const uitest::TweenedTestLayer*>(m_manager->GetLayer(Game));
    const int before = game->Updates;
    Step(3);
    EXPECT_EQ(game->Updates, before + 3);
    m_manager->OnApplicationFocus(false);
    Step(2);
    EXPECT_EQ(game->Updates, before + 3);
    m_manager->OnApplicationFocus(true);
    Step();
    EXPECT_EQ(game->Updates, before + 4);
}

TEST_F(UiManagerStartUp, NothingTicksBeforeTheEndOfStartUp) {
    m_manager->FirstInitStart();
    // Builds every layer but leaves out the end of start-up, so the frames below run with complete
    // layers and IsInit still false.
    while (!m_manager->FirstInitUi()) {
    }
    Step(2);
    EXPECT_EQ(static_cast<const uitest::TweenedTestLayer*>(m_manager->GetLayer(Game))->Updates, 0);
}

// What the labels rebuild from: OnLanguageChange runs before the labels, which refresh
// in the order they were registered.
struct Journal {
    std::vector<std::string> Lines;
};

// Writes its name into the journal instead of setting a text, which makes the refresh order
// visible. The journal is only pointed to and must outlive any refresh of the label.
class TestLabel final : public UiLabel {
public:
    TestLabel(Journal* log, std::string name, engine::Label* label)
        : UiLabel(label), m_log(log), m_name(std::move(name)) {}
    void UpdateLanguage() override { m_log->Lines.push_back(m_name); }

private:
    Journal* m_log;
    std::string m_name;
};

struct RecordsText {
    Journal* Log;
    bool FlagSeen = false;
    void OnLanguageChange() {
        Log->Lines.push_back("records");
        // Read during the event, since afterwards it could not be told whether the flag was up
        // before the handlers ran.
        FlagSeen = GameContext::Current().Get<UiStateManager>().IsChangeingLanguage;
    }
};

class UiManagerLanguage : public UiManagerFixture {
protected:
    engine::Label* NewLabel() {
        return m_game.Engine().GetWorld().CreateGameObject("Label")->AddComponent<engine::Label>();
    }
};

TEST_F(UiManagerLanguage, LabelsAddedBeforeStartUpEndWaitAndLaterOnesRefreshAtOnce) {
    Journal journal;
    TestLabel early{&journal, "early", NewLabel()};
    m_manager->AddLabel(early);
    EXPECT_TRUE(journal.Lines.empty());
    m_manager->FirstInit();
    // Asks for at least one refresh, not an exact number; the journal is then cleared so that the
    // late label's line stands alone.
    EXPECT_FALSE(journal.Lines.empty()) << "start-up refreshes every label";
    journal.Lines.clear();
    TestLabel late{&journal, "late", NewLabel()};
    m_manager->AddLabel(late);
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"late"});
}

TEST_F(UiManagerLanguage, ChangeLanguageRefreshesRecordsThenLabelsAndTheFlagLastsOneFrame) {
    Journal journal;
    RecordsText records{&journal};
    TestLabel first{&journal, "first", NewLabel()};
    TestLabel second{&journal, "second", NewLabel()};
    m_manager->OnLanguageChange.Add(EventHandler::Of<&RecordsText::OnLanguageChange>(&records));
    m_manager->AddLabel(first);
    m_manager->AddLabel(second);
    m_manager->FirstInit();
    Step();
    UiStateManager& state = GameContext::Current().Get<UiStateManager>();
    // The flag must be down before the change, or the true values below would prove nothing.
    EXPECT_FALSE(state.IsChangeingLanguage);

    // After a scene switch's bus reset the manager registers again.
    m_game.Bus().Reset();
    m_manager->OnChangeScene();
    journal.Lines.clear();
    // Goes over the bus to the manager, which raises OnLanguageChange and then refreshes the
    // labels. The records handler was added before the bus reset and still runs, since it hangs on
    // the manager's own event.
    NotificationUtil::NoArgsMessage(MessageType::ChangeLanguage);
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"records", "first", "second"}));
    EXPECT_TRUE(records.FlagSeen);
    EXPECT_TRUE(state.IsChangeingLanguage) << "until the end of this frame";
    Step();
    EXPECT_FALSE(state.IsChangeingLanguage);
}

// The four direct events, raised by the animation-event components; none of them goes
// over the bus, so a bus reset leaves their handlers in place.
struct EventRecorder {
    int Plain = 0;
    UiLayerType Hidden = UiLayerType::UiLayerTypeCount;
    void OnPlain() { ++Plain; }
    void OnHide(HideLayerObjEventArgs& e) { Hidden = e.Type; }
};

using UiManagerEvents = UiManagerFixture;

TEST_F(UiManagerEvents, AnimationEventsRaiseTheDirectEvents) {
    engine::World& world = m_game.Engine().GetWorld();
    engine::GameObject* object = world.CreateGameObject("Events");
    auto* ui = object->AddComponent<UIEventController>();
    auto* sub = object->AddComponent<SubLayerEventController>();
    auto* layer = object->AddComponent<LayerEventController>();
    layer->LayerType = UiLayerType::ScoreLayer;
    m_manager->FirstInit();
    m_game.Bus().Reset();

    struct Case {
        const char* Name;
        UiEvent UiManager::*Event;
        std::function<void()> Raise;
        UiLayerType Hidden;
    };
    const Case cases[] = {
        {"language change", &UiManager::OnLanguageChange, [this] { m_manager->UpdateLanguage(); },
         UiLayerType::UiLayerTypeCount},
        {"party score end", &UiManager::OnFinishShowPartyScore, [ui] { ui->FinishShowPartyScore(); },
         UiLayerType::UiLayerTypeCount},
        {"party panel hide end", &UiManager::OnPartyHideObj, [sub] { sub->HideLayerObj(); },
         UiLayerType::UiLayerTypeCount},
        {"layer hide end by value", &UiManager::OnHideLayerObj,
         [ui] { ui->HideLayerObj(UiLayerType::PauseLayer); }, UiLayerType::PauseLayer},
        {"layer hide end by its own type", &UiManager::OnHideLayerObj, [layer] { layer->HideLayerObj(); },
         UiLayerType::ScoreLayer},
    };
    for (const Case& c : cases) {
        EventRecorder recorder;
        UiEvent& event = m_manager->*c.Event;
        // OnHideLayerObj carries arguments, so its handler is bound with the message type that
        // fixes them; the other three events take a plain handler.
        const EventHandler handler =
            c.Event == &UiManager::OnHideLayerObj
                ? EventHandler::Of<MessageType::HideLayerObj, &EventRecorder::OnHide>(&recorder)
                : EventHandler::Of<&EventRecorder::OnPlain>(&recorder);
        event.Add(handler);
        c.Raise();
        // The recorder lives for one pass of the loop, so its handler must be off the event before
        // the pass ends.
        event.Remove(handler);
        // The table uses the count value for events without a payload, which are checked by the
        // number of calls; the others are checked by the layer type they carried.
        if (c.Hidden == UiLayerType::UiLayerTypeCount) {
            EXPECT_EQ(recorder.Plain, 1) << c.Name;
        } else {
            EXPECT_EQ(recorder.Hidden, c.Hidden) << c.Name;
        }
    }
}

TEST_F(UiManagerEvents, AHandlerOfAnotherPayloadIsRefused) {
    struct Wrong {
        void OnSpeed(UpdateCameraControllerSpeedEventArgs&) {}
    } wrong;
    // Refused when added, not when raised: first a handler with the wrong arguments, then one with
    // arguments on an event that has none.
    EXPECT_THROW(m_manager->OnHideLayerObj.Add(
                     EventHandler::Of<MessageType::UpdateCameraControllerSpeed, &Wrong::OnSpeed>(&wrong)),
                 std::logic_error);
    EXPECT_THROW(m_manager->OnLanguageChange.Add(
                     EventHandler::Of<MessageType::UpdateCameraControllerSpeed, &Wrong::OnSpeed>(&wrong)),
                 std::logic_error);
}

// The splash's end lets the hub load; a hub that starts listening later still learns
// of it from the screen state.
TEST_F(UiManagerEvents, SplashEndPostsTheHubLoadingAndIsRemembered) {
    struct Hub {
        int Loads = 0;
        void OnStartLoading() { ++Loads; }
    } hub;
    m_game.Bus().AddEventHandler(MessageType::EduGameStartLoading,
                                 EventHandler::Of<&Hub::OnStartLoading>(&hub));
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    auto* ui = m_game.Engine().GetWorld().CreateGameObject("Events")->AddComponent<UIEventController>();
    EXPECT_FALSE(GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading);
    // FirstInit has not run in this test: the end of the splash is posted and remembered without
    // start-up being complete.
    ui->FinishShowFirstLoading();
    EXPECT_EQ(hub.Loads, 1);
    EXPECT_TRUE(engine::Log::Contains("------FinishShowFirstLoading-------"));
    EXPECT_TRUE(GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading);
}

} // namespace
