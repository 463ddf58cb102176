// The party mini game's handlers: opening the party view, opening a due party (the draw,
// its sponsor coins and popularity), the guess or its skip, the end of the race, the way
// back to the hub and the sponsor advert's result. Each party message is taken only in the
// party stage it belongs to, so a second tap on a paying button pays nothing.
// EduGameController holds one and registers its handlers on the bus.
#pragma once

#include "frame/bus/EventArgs.h"

class EduGameController;

class EduPartyActions {
public:
    void Register(EduGameController& controller);

private:
    void GameChangeToParty();
    void GamePartyOpen();
    void GameBackFromParty();
    void GamePartyStart();
    void WatchSpecialAdFail();
    void WatchSpecialAdSuccess();
    void PartyGuess(ButtonClickEventArgs& e);
    void PartyGuessSkip();
    void PartyAutoScore();

    // Pays the sponsor coins at the player's popularity level and adds the popularity of
    // the current party; both records saved.
    static void PaySponsors();
};
