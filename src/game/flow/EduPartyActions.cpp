#include "game/flow/EduPartyActions.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "engine/platform/Log.h"
#include "game/StateManager.h"
#include "game/flow/EduCoinActions.h"
#include "game/flow/EduGameController.h"

#include <string>
#include <string_view>

namespace {

DataManager& Store() {
    return *DataManager::Instance();
}

PartyData& Party() {
    return *Store().GetPartyData();
}

EduStateManager& Hub() {
    return *StateManager::Instance()->EduState;
}

// Whether the party is at `stage`; a message of another stage (a second tap, a late event)
// is ignored with one log line.
bool IsAt(PartyState stage, std::string_view message) {
    const PartyState now = Hub().PartyState;
    if (now == stage) {
        return true;
    }
    engine::Log::Info("EduPartyActions: " + std::string(message) + " ignored in party state " +
                      std::to_string(static_cast<int>(now)));
    return false;
}

} // namespace

void EduPartyActions::Register(EduGameController& controller) {
    using M = MessageType;
    using A = EduPartyActions;
    controller.AddEventHandler(M::EduPartyPreview, EventHandler::Of<&A::GameChangeToParty>(this));
    controller.AddEventHandler(M::EduPartyPrepare, EventHandler::Of<&A::GamePartyOpen>(this));
    controller.AddEventHandler(M::EduPartyClose, EventHandler::Of<&A::GameBackFromParty>(this));
    controller.AddEventHandler(M::EduPartyStart, EventHandler::Of<&A::GamePartyStart>(this));
    controller.AddEventHandler(M::EduWatchSpecialAdFail, EventHandler::Of<&A::WatchSpecialAdFail>(this));
    controller.AddEventHandler(M::EduWatchSpecialAdSuccess,
                               EventHandler::Of<&A::WatchSpecialAdSuccess>(this));
    controller.AddEventHandler(M::EduPartyGuess, EventHandler::Of<M::EduPartyGuess, &A::PartyGuess>(this));
    controller.AddEventHandler(M::EduPartyGuessSkip, EventHandler::Of<&A::PartyGuessSkip>(this));
    controller.AddEventHandler(M::EduPartyRunFinish, EventHandler::Of<&A::PartyAutoScore>(this));
}

void EduPartyActions::PaySponsors() {
    PopularityData& popularity = *Store().GetPopularityData();
    EduCoinActions::AddCoins(Party().GetAllAdAchieve(popularity.PopularityLevel()));
    popularity.StartPartyAddPopularity(Party().GetPartyNumber());
    popularity.Save();
}

// The party view: a due party is previewed, otherwise the last party's result shows.
void EduPartyActions::GameChangeToParty() {
    EduStateManager& hub = Hub();
    hub.State = EduState::Party;
    hub.PartyState = Party().CanRunParty() ? PartyState::Preview : PartyState::Result;
}

// Opening a due party draws it (which clears the sponsor advert, so its share is never
// paid here) and starts the race at once, without a bet.
void EduPartyActions::GamePartyOpen() {
    if (!IsAt(PartyState::Preview, "EduPartyPrepare")) {
        return;
    }
    if (!Party().CanRunParty()) {
        engine::Log::Info("EduPartyActions: EduPartyPrepare ignored, no party is due");
        return;
    }
    Store().ChangeToNextParty();
    PaySponsors();
    PartyData& party = Party();
    party.SetGuessOrder(-1);
    party.HasGuess = false;
    Hub().PartyState = PartyState::Run;
}

void EduPartyActions::GameBackFromParty() {
    EduStateManager& hub = Hub();
    if (hub.State != EduState::Party) {
        engine::Log::Info("EduPartyActions: EduPartyClose ignored outside the party view");
        return;
    }
    hub.State = EduState::Level0;
    hub.PartyState = PartyState::Closed;
}

// The sponsors' round before a bet, with the sponsor advert's share when it was watched;
// no new draw.
void EduPartyActions::GamePartyStart() {
    if (!IsAt(PartyState::Prepare, "EduPartyStart")) {
        return;
    }
    PaySponsors();
    Hub().PartyState = PartyState::Guess;
}

void EduPartyActions::WatchSpecialAdFail() {
    Party().HasSpecialAd = false;
}

void EduPartyActions::WatchSpecialAdSuccess() {
    Party().HasSpecialAd = true;
}

// A bet on the contestant at start position `e.State`, only with more coins than its price.
void EduPartyActions::PartyGuess(ButtonClickEventArgs& e) {
    if (!IsAt(PartyState::Guess, "EduPartyGuess")) {
        return;
    }
    if (e.State < 0 || e.State >= PartyData::ContestantCount) {
        engine::Log::Warning("EduPartyActions: a guess on no contestant " + std::to_string(e.State));
        return;
    }
    PartyData& party = Party();
    RecordData& records = *Store().GetRecordData();
    const int price = party.GetGuessPrice();
    if (price < 0 || price >= records.GlobalCoinNum()) {
        return;
    }
    records.SetGlobalCoinNum(records.GlobalCoinNum() - price);
    records.Save();
    party.SetGuessOrder(e.State);
    party.HasGuess = true;
    Hub().PartyState = PartyState::Run;
}

void EduPartyActions::PartyGuessSkip() {
    if (!IsAt(PartyState::Guess, "EduPartyGuessSkip")) {
        return;
    }
    Party().SetGuessOrder(-1);
    Party().HasGuess = false;
    Hub().PartyState = PartyState::Run;
}

// The race's end: a bet is scored (a right one pays, and the winner joins the player's
// characters), otherwise the result shows.
void EduPartyActions::PartyAutoScore() {
    if (!IsAt(PartyState::Run, "EduPartyRunFinish")) {
        return;
    }
    PartyData& party = Party();
    if (!party.HasGuess) {
        Hub().PartyState = PartyState::Result;
        return;
    }
    if (party.GuessRight()) {
        EduCoinActions::AddCoins(party.GetGuessAchieveCoin());
        CharacterData& characters = *Store().GetCharacterData();
        if (const int winner = party.GetWinCharacterId(); characters.IsCharacterListed(winner)) {
            characters.FindCharacter(winner);
        } else {
            engine::Log::Warning("EduPartyActions: the party's winner " + std::to_string(winner) +
                                 " is no character to find");
        }
    }
    Hub().PartyState = PartyState::Score;
}
