// A player of the whole game, only through taps and drags at screen points: from a fresh
// store through the splash and the tutorial run into the hub's tutorial, then runs started
// from the hub's start button (steered by the dodging ScriptedPlayer), the score screen and
// home, the hub's coin actions (the vending machines' level-ups and stores, the animals'
// level-ups), a party when one is due and the settings. Its choices follow a seed, and it
// keeps a ledger of what each action booked, so that the soak, the kill test and the play
// path test can hold the store against the sums.
#pragma once

#include "support/ScriptedPlayer.h"

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>

class GameHarness;

// The places on the way a player sees, in the order a first evening meets them.
enum class PlayMoment { Splash, Loading, TutorialRun, HubTutorial, Hub, Run, Score, HubAgain };

// The values one save holds that the player's actions change.
struct StoreValues {
    int Coins = 0;
    int Best = 0;
    int Distance = 0;
    int ThemeLevels = 0;     // the islands' levels summed
    int CharacterLevels = 0; // the found animals' levels summed
    int Parties = 0;
    std::set<int> Finished; // the missions finished
    bool operator==(const StoreValues&) const = default;

    static StoreValues Now();
    std::string Json() const;
};

// What the player's actions booked, from what the screens showed and the prices they asked.
struct PlayerLedger {
    int StartCoins = 0;
    int CoinsWon = 0;       // the runs' awards, as the score screen settles them
    int CoinsSpent = 0;     // the level-ups' prices
    int CoinsCollected = 0; // the vending machines' stores
    int PartyCoins = 0;     // the parties' prizes
    int Runs = 0;
    int Best = 0;
    int Distance = 0;
    int Purchases = 0;
    int Parties = 0;
    int SettingsChanged = 0;
    std::set<int> Finished;
    // The action under way (empty between actions), the store before it and after the last.
    std::string Action;
    StoreValues Before;
    StoreValues After;

    int Coins() const { return StartCoins + CoinsWon - CoinsSpent + CoinsCollected + PartyCoins; }
    std::string Json() const;
};

class WholeGamePlayer {
public:
    WholeGamePlayer(GameHarness& game, std::uint64_t seed);

    // Plays on until `frames` frames have passed since the boot, finishing the step under way.
    void PlayFor(std::uint64_t frames);
    // Plays the path's next step: whatever the screen shows asks for it.
    void PlayNextStep();
    std::uint64_t Frames() const;

    const PlayerLedger& Ledger() const { return m_ledger; }
    // Told when the player reaches a place on the way (the play path test shoots it there).
    std::function<void(PlayMoment)> OnMoment;
    // Told when an action begins and when it has ended (the ledger then holds its after-state).
    std::function<void(const PlayerLedger&)> OnBook;
    // Told after each frame the player steps itself (the kill test's child dies in one).
    std::function<void(const PlayerLedger&)> OnFrame;

private:
    void Begin(const char* action);
    void End();
    void Reach(PlayMoment moment);
    void Step(int frames = 1);
    bool Tap(const char* button, int frames = 300);

    void StartUp();
    void PlayTutorial();
    void PlayHubTutorial();
    void PlayHubTurn();
    void PlayRun();
    void LeaveScore();
    bool OpenMachine(int island);
    void LevelUpIsland();
    void CollectStore();
    void LevelUpAnimal();
    void HoldParty();
    void ChangeSettings();
    void BackToWholeHub();
    void StartRunFromHub();

    GameHarness& m_game;
    std::mt19937_64 m_random;
    PlayerLedger m_ledger;
    std::set<PlayMoment> m_reached;
};
