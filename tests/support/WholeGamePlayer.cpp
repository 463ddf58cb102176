#include "support/WholeGamePlayer.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/MissionElementData.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "engine/core/World.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/types/PartyState.h"
#include "game/StateManager.h"
#include "game/TimeManager.h"
#include "game/flow/GameController.h"
#include "game/flow/RunFlow.h"
#include "hub/EduManager.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/HubPlayer.h"
#include "support/RunSteering.h"
#include "support/ScreenTaps.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

using L = UiLayerType;
using S = RunGameStateType;

constexpr int Fps = 60;
constexpr std::int64_t FrameTicks = 10'000'000 / Fps;
// The player comes back to the hub this long after a run: the machines fill, parties come due.
constexpr std::int64_t AwayTicks = 45LL * 60 * 10'000'000;
// Frames a scene change, a start-up or a run's end may take before the player gives up.
constexpr int SceneFrameLimit = 1200;
constexpr int TutorialFrameLimit = Fps * 120;
// A run is steered for some seconds; then the player's thumb rests and the course ends it.
constexpr int MinSteeredSeconds = 8;
constexpr int MaxSteeredSeconds = 40;
constexpr int RunFrameLimit = Fps * 300;
constexpr int PartyFrameLimit = Fps * 60;

DataManager& Store() {
    return *DataManager::Instance();
}

RecordData& Records() {
    return *Store().GetRecordData();
}

bool InScene(SceneType scene) {
    return StateManager::Instance()->CurSceneType == scene;
}

EduStateManager& Hub() {
    return GameContext::Current().Get<EduStateManager>();
}

ThemeType Island(int island) {
    return static_cast<ThemeType>(island);
}

void Append(std::ostringstream& out, const std::set<int>& ids) {
    out << '[';
    const char* comma = "";
    for (const int id : ids) {
        out << comma << id;
        comma = ",";
    }
    out << ']';
}

} // namespace

StoreValues StoreValues::Now() {
    StoreValues now;
    now.Coins = Records().GlobalCoinNum();
    now.Best = Records().GetIntValue(RecordDataType::SingleMostDistance);
    now.Distance = Records().GetIntValue(RecordDataType::GlobalDistance);
    const CharacterData& characters = *Store().GetCharacterData();
    for (int island = 0; island < static_cast<int>(ThemeType::ThemeCount); ++island) {
        now.ThemeLevels += Store().GetThemeData()->GetThemeElementData(Island(island)).Level;
        for (const int id : characters.GetAllCharacterInTheme(Island(island))) {
            now.CharacterLevels += characters.IsCharacterFinded(id) ? characters.GetCharacterLevel(id) : 0;
        }
    }
    now.Parties = Store().GetPartyData()->GetPartyNumber();
    const MissionData& missions = *Store().GetMissionData();
    for (int id = 0; id < MissionData::RestoredMissionCount; ++id) {
        if (const MissionElementData* mission = missions.GetMissionElementData(id);
            mission && mission->State == MissionState::Finish) {
            now.Finished.insert(id);
        }
    }
    return now;
}

std::string StoreValues::Json() const {
    std::ostringstream out;
    out << "{\"coins\":" << Coins << ",\"best\":" << Best << ",\"distance\":" << Distance
        << ",\"themeLevels\":" << ThemeLevels << ",\"characterLevels\":" << CharacterLevels
        << ",\"parties\":" << Parties << ",\"finished\":";
    Append(out, Finished);
    out << '}';
    return out.str();
}

std::string PlayerLedger::Json() const {
    std::ostringstream out;
    out << "{\"startCoins\":" << StartCoins << ",\"coinsWon\":" << CoinsWon
        << ",\"coinsSpent\":" << CoinsSpent << ",\"coinsCollected\":" << CoinsCollected
        << ",\"partyCoins\":" << PartyCoins << ",\"coins\":" << Coins() << ",\"runs\":" << Runs
        << ",\"best\":" << Best << ",\"distance\":" << Distance << ",\"purchases\":" << Purchases
        << ",\"parties\":" << Parties << ",\"settingsChanged\":" << SettingsChanged << ",\"finished\":";
    Append(out, Finished);
    out << ",\"action\":\"" << Action << "\",\"before\":" << Before.Json() << ",\"after\":" << After.Json()
        << '}';
    return out.str();
}

WholeGamePlayer::WholeGamePlayer(GameHarness& game, std::uint64_t seed) : m_game(game), m_random(seed) {}

std::uint64_t WholeGamePlayer::Frames() const {
    return m_game.Engine().GetTime().FrameCount();
}

void WholeGamePlayer::PlayFor(std::uint64_t frames) {
    while (Frames() < frames) {
        PlayNextStep();
    }
}

void WholeGamePlayer::PlayNextStep() {
    if (!TimeManager::Instance()->FirstInitFinish) {
        StartUp();
    } else if (InScene(SceneType::TutorialScene)) {
        PlayTutorial();
    } else if (InScene(SceneType::RunScene)) {
        PlayRun();
    } else if (InScene(SceneType::EduScene)) {
        const EduState state = Hub().State;
        if (state == EduState::TutorialLevel0 || state == EduState::TutorialLevel1 ||
            state == EduState::TutorialLevel2) {
            PlayHubTutorial();
        } else if (state == EduState::Level0) {
            PlayHubTurn();
        } else {
            Step();
        }
    } else {
        Step();
    }
}

void WholeGamePlayer::Begin(const char* action) {
    m_ledger.Action = action;
    m_ledger.Before = StoreValues::Now();
    if (OnBook) {
        OnBook(m_ledger);
    }
}

void WholeGamePlayer::End() {
    m_ledger.Action.clear();
    m_ledger.After = StoreValues::Now();
    if (OnBook) {
        OnBook(m_ledger);
    }
}

void WholeGamePlayer::Reach(PlayMoment moment) {
    if (OnMoment) {
        OnMoment(moment);
    }
    m_reached.insert(moment);
}

void WholeGamePlayer::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_game.Clock().Advance(FrameTicks);
        m_game.Step();
        if (OnFrame) {
            OnFrame(m_ledger);
        }
    }
}

bool WholeGamePlayer::Tap(const char* button, int frames) {
    return TapButtonWhenShown(m_game.Engine(), button, frames);
}

void WholeGamePlayer::StartUp() {
    Step();
    if (!m_reached.contains(PlayMoment::Splash)) {
        Reach(PlayMoment::Splash);
    }
    // Looked up, never made: asking for the screens' instance during start-up would make one.
    // Once the screens are built the splash stays up as the loading screen of the first scene.
    const UiManager* screens = m_game.World().FindObjectOfType<UiManager>();
    const UiLayer* splash = screens && screens->IsInit() ? screens->GetLayer(L::AppLoadingLayer) : nullptr;
    if (splash && splash->IsShow() && !m_reached.contains(PlayMoment::Loading)) {
        Reach(PlayMoment::Loading);
    }
    if (TimeManager::Instance()->FirstInitFinish) {
        // The ledger starts from what the store held at the boot (nothing, on a fresh one).
        m_ledger.After = StoreValues::Now();
        m_ledger.StartCoins = m_ledger.After.Coins;
        m_ledger.Best = m_ledger.After.Best;
        m_ledger.Distance = m_ledger.After.Distance;
        m_ledger.Finished = m_ledger.After.Finished;
    }
}

// The tutorial as a first-time player: the finger follows the coins and the freed animal,
// relives for free, closes the share pause of the catch and goes home from the first score.
void WholeGamePlayer::PlayTutorial() {
    Begin("tutorial");
    RunSteering firstTime(m_game.Engine(), FirstTimePlayer);
    bool shown = false;
    for (int frame = 0; frame < TutorialFrameLimit && !RunFlow::IsShown(L::FirstScoreLayer); ++frame) {
        firstTime.Steer();
        Step();
        if (!shown && RunStateManager::Current().Game->State == S::Play) {
            Reach(PlayMoment::TutorialRun);
            shown = true;
        }
        if (firstTime.IsDown()) {
            continue;
        }
        if (RunFlow::IsShown(L::FreeReliveLayer)) {
            TapButton(m_game.Engine(), "FreeReliveButton");
        } else if (RunFlow::IsShown(L::SharePauseLayer)) {
            TapButton(m_game.Engine(), "SharePauseClosedButton");
        }
    }
    firstTime.Lift();
    if (!Tap("BackHomeButton")) {
        throw std::runtime_error("the tutorial never reached its score");
    }
    for (int i = 0; i < SceneFrameLimit && !InScene(SceneType::EduScene); ++i) {
        Step();
    }
    // The tutorial's coins were credited as they came: the game booked them, the player saw them.
    m_ledger.CoinsWon += Records().GlobalCoinNum() - m_ledger.Before.Coins;
    m_ledger.Distance += Records().GetIntValue(RecordDataType::GlobalDistance) - m_ledger.Before.Distance;
    m_ledger.Best = std::max(m_ledger.Best, Records().GetIntValue(RecordDataType::SingleMostDistance));
    End();
}

// The hub's tutorial: the pointer asks for the start island, then the animal found in the
// tutorial, then the start button.
void WholeGamePlayer::PlayHubTutorial() {
    HubPlayer hub(m_game);
    const GameData& game = *Store().GetGameData();
    // The hub's loading screen goes once the hub has loaded, and the pointer comes up.
    const UiLayer& loading = *UiManager::Instance()->GetLayer(L::LoadingLayer);
    for (int i = 0; i < SceneFrameLimit && loading.IsShow(); ++i) {
        Step();
    }
    Step(60);
    if (!m_reached.contains(PlayMoment::HubTutorial)) {
        Reach(PlayMoment::HubTutorial);
    }
    switch (Hub().State) {
    case EduState::TutorialLevel0:
        hub.TapIsland(game.StartThemeOrCity());
        hub.WaitFor(EduState::TutorialLevel1);
        break;
    case EduState::TutorialLevel1:
        hub.TapAnimal(game.StartCharacterId);
        hub.WaitFor(EduState::TutorialLevel2);
        break;
    default:
        StartRunFromHub();
        break;
    }
}

void WholeGamePlayer::PlayHubTurn() {
    HubPlayer(m_game).WaitFor(EduState::Level0);
    Reach(m_reached.contains(PlayMoment::Hub) ? PlayMoment::HubAgain : PlayMoment::Hub);
    // One or two of the hub's things to do, then a run.
    std::uniform_int_distribution<int> pick(0, 5);
    const int turns = 1 + static_cast<int>(m_random() % 2);
    for (int turn = 0; turn < turns; ++turn) {
        if (Store().GetPartyData()->CanRunParty() && m_random() % 2 == 0) {
            HoldParty();
            continue;
        }
        switch (pick(m_random)) {
        case 0:
        case 1:
            CollectStore();
            break;
        case 2:
            LevelUpIsland();
            break;
        case 3:
            LevelUpAnimal();
            break;
        case 4:
            ChangeSettings();
            break;
        default:
            break;
        }
        BackToWholeHub();
    }
    StartRunFromHub();
}

// The back button, or the platform's back key where no back button shows, until the whole hub
// is in view (the key is never pressed there: in the whole hub it quits the game).
void WholeGamePlayer::BackToWholeHub() {
    auto& device = m_game.Engine().Device();
    for (int step = 0; step < 6 && Hub().State != EduState::Level0; ++step) {
        if (!TapButton(m_game.Engine(), "BackButton")) {
            if (auto* headless = dynamic_cast<engine::HeadlessBackend*>(&device)) {
                headless->QueueKey(engine::KeyCode::Escape, true);
                Step();
                headless->QueueKey(engine::KeyCode::Escape, false);
            }
        }
        Step(60);
    }
    HubPlayer(m_game).WaitFor(EduState::Level0);
}

void WholeGamePlayer::StartRunFromHub() {
    Begin("start");
    Tap("StartButton");
    for (int i = 0; i < SceneFrameLimit && !InScene(SceneType::RunScene); ++i) {
        Step();
    }
    End();
}

// Taps the island, then its vending machine; whether the machine's view opened.
bool WholeGamePlayer::OpenMachine(int island) {
    HubPlayer hub(m_game);
    hub.TapIsland(island);
    if (!hub.WaitFor(EduState::Level1)) {
        return false;
    }
    hub.TapMachine(island);
    return hub.WaitFor(EduState::VendingMachine);
}

// The start island's machine: its panel's level-up, at the price it asks.
void WholeGamePlayer::LevelUpIsland() {
    const int island = Store().GetGameData()->StartThemeOrCity();
    if (!OpenMachine(island)) {
        return;
    }
    ThemeData& islands = *Store().GetThemeData();
    const int price = islands.GetLevelUpPrice(Island(island));
    const int level = islands.GetThemeElementData(Island(island)).Level;
    Begin("island level-up");
    if (Tap("ThemeLevelUpButton")) {
        Step(2);
        if (islands.GetThemeElementData(Island(island)).Level > level) {
            m_ledger.CoinsSpent += price;
            ++m_ledger.Purchases;
        }
    }
    End();
}

// The start island's machine: its store collected, the coins the panel showed stored.
void WholeGamePlayer::CollectStore() {
    const int island = Store().GetGameData()->StartThemeOrCity();
    if (!OpenMachine(island)) {
        return;
    }
    const int stored = Store().GetThemeData()->GetCurStore(Island(island));
    Begin("collect");
    if (Tap("CollectThemeStoreButton")) {
        Step(2);
        m_ledger.CoinsCollected += stored;
    }
    End();
}

// The start animal's level-up in its own view, when the coins cover its price.
void WholeGamePlayer::LevelUpAnimal() {
    HubPlayer hub(m_game);
    const GameData& game = *Store().GetGameData();
    const int id = game.StartCharacterId;
    CharacterData& characters = *Store().GetCharacterData();
    hub.TapIsland(static_cast<int>(characters.GetCharacterTheme(id)));
    if (!hub.WaitFor(EduState::Level1)) {
        return;
    }
    hub.TapAnimal(id);
    if (!hub.WaitFor(EduState::Level2)) {
        return;
    }
    const int price = characters.GetAddCharacterLevelPrice(id);
    const int level = characters.GetCharacterLevel(id);
    Begin("animal level-up");
    if (Tap("CharacterLevelUpButton", 60)) {
        Step(2);
        if (characters.GetCharacterLevel(id) > level) {
            m_ledger.CoinsSpent += price;
            ++m_ledger.Purchases;
        }
    }
    End();
}

// A due party: its preview's open button starts the race; the sponsors' coins the preview
// shows are paid at once; the player watches the race and closes the party's view.
void WholeGamePlayer::HoldParty() {
    if (!Tap("PartyButton")) {
        return;
    }
    Step(30);
    const int sponsors =
        Store().GetPartyData()->GetAllAdAchieve(Store().GetPopularityData()->PopularityLevel());
    Begin("party");
    if (Tap("PartyOpenButton")) {
        m_ledger.PartyCoins += sponsors;
        ++m_ledger.Parties;
        for (int i = 0; i < PartyFrameLimit && Hub().PartyState != PartyState::Result; ++i) {
            Step();
        }
    }
    End();
    Step(30);
    Tap("PartyCloseButton");
}

// The settings: the music or the sound turned over, or the next language, and closed.
void WholeGamePlayer::ChangeSettings() {
    if (!Tap("SettingButton")) {
        return;
    }
    Step(20);
    static constexpr const char* Toggles[] = {"MusicButton", "SoundButton", "LanguageButton"};
    const char* toggle = Toggles[m_random() % std::size(Toggles)];
    if (Tap(toggle, 60)) {
        ++m_ledger.SettingsChanged;
        Step(20);
    }
    Tap("SettingCloseButton", 120);
    Step(20);
}

// A run from its preview to its settled score: the dodging player steers for some seconds,
// then rests its thumb until the course ends the run; it skips the relive and the offers.
void WholeGamePlayer::PlayRun() {
    Begin("run");
    if (!Tap("BackGameButton", SceneFrameLimit)) {
        throw std::runtime_error("the run's preview never showed its start button");
    }
    // The run's coins are credited to the balance as they come.
    const int before = Records().GlobalCoinNum() - Records().GetIntValue(RecordDataType::CurCoinNum);
    ScriptedPlayer thumb(m_game.Engine());
    std::uniform_int_distribution<int> seconds(MinSteeredSeconds, MaxSteeredSeconds);
    const int steered = seconds(m_random) * Fps;
    const auto settled = [&] {
        const GameController* flow = m_game.World().FindObjectOfType<GameController>();
        return flow && flow->HasSettled() && RunFlow::IsShown(L::ScoreLayer);
    };
    int atScore = 0;
    engine::Engine& engine = m_game.Engine();
    for (int frame = 0; frame < RunFrameLimit && !settled(); ++frame) {
        const S state = RunStateManager::Current().Game->State;
        const bool popUp = state != S::Play;
        if (popUp || frame >= steered) {
            if (thumb.IsDown()) {
                thumb.Lift();
                Step();
                continue;
            }
        } else {
            thumb.Steer();
        }
        Step();
        // Two seconds in, the run is under way on the screen.
        if (frame == 2 * Fps) {
            Reach(PlayMoment::Run);
        }
        if (atScore == 0 && RunStateManager::Current().Game->State == S::Score) {
            atScore = Records().GlobalCoinNum();
            // The run's coins came in as they were picked up; the score screen settles the rest.
            m_ledger.CoinsWon += atScore - before;
            End();
            Begin("settlement");
        }
        if (thumb.IsDown()) {
            continue;
        }
        if (RunFlow::IsShown(L::SharePauseLayer)) {
            TapButton(engine, "SharePauseClosedButton");
        } else if (RunFlow::IsShown(L::ReliveLayer) &&
                   RunStateManager::Current().Game->State == S::ReliveAnswer) {
            TapButton(engine, "ReliveSkipButton");
        } else if (RunFlow::IsShown(L::DoubleupLayer)) {
            TapButton(engine, "WatchAdSkipButton");
        } else if (RunFlow::IsShown(L::OpenBoxLayer)) {
            TapButton(engine, "OpenSpecialBoxSkipButton");
        }
    }
    if (!settled()) {
        throw std::runtime_error("the run never settled");
    }
    Reach(PlayMoment::Score);
    // The settlement credits the missions' coins and the run's doubled sum the score screen shows.
    const MissionData& missions = *Store().GetMissionData();
    if (atScore == 0) {
        m_ledger.CoinsWon += Records().GlobalCoinNum() - before;
    }
    m_ledger.CoinsWon += missions.GetAllScoreAchieve() + Records().GetIntValue(RecordDataType::CurCoinNum);
    for (int i = 0; i < missions.GetScoreMissionNumber(); ++i) {
        m_ledger.Finished.insert(missions.GetScoreMissionElementId(i));
    }
    const int distance = Records().GetIntValue(RecordDataType::CurDistance);
    m_ledger.Distance += distance;
    m_ledger.Best = std::max(m_ledger.Best, distance);
    ++m_ledger.Runs;
    End();
    LeaveScore();
}

void WholeGamePlayer::LeaveScore() {
    // Two times in three the player goes home; else it plays again at once.
    if (m_random() % 3 == 0) {
        Tap("ReplayButton");
        return;
    }
    Tap("BackHomeButton");
    for (int i = 0; i < SceneFrameLimit && !InScene(SceneType::EduScene); ++i) {
        Step();
    }
    m_game.Clock().Advance(AwayTicks);
}
