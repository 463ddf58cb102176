// The party record (data record 4): how many parties have been held and when, the three
// contestants of the current party, its winner and the player's guess, and the six
// sponsor slots. The party island, the hub controller and the party screens use it.
#pragma once

#include "data/Data.h"
#include "data/PartyDataConfig.h"
#include "frame/SpeedString.h"

#include <array>
#include <cstdint>
#include <limits>

class CharacterData;

class PartyData final : public Data {
public:
    static constexpr int ContestantCount = 3;
    static constexpr int AdSlotCount = 6;
    // The contestant a stored list too short to name one reads as.
    static constexpr int FallbackCharacterId = 350;
    // The count-down to the next party never reports fewer seconds than this.
    static constexpr int MinPartyLastSecond = 120;
    // The sponsor ranks above the first one.
    static constexpr int MaxAdRank = 5;
    // The party count stops here, so that counting on never leaves the int range; a
    // stored count above it (or below 0) is damaged.
    static constexpr int MaxPartyNumber = std::numeric_limits<int>::max() - 1;

    // Loads the counters, the last party's time and day and the contestants; the sponsor
    // slots start empty and the guess unset. A damaged value reads as its default: a time
    // or day outside the calendar, a count outside 0 to MaxPartyNumber, a winner other
    // than −1 to 2.
    explicit PartyData(const DataConfigAsset* config);

    // A stored contestant list naming a character the configuration does not list reads
    // as its default (no contestants), with one log line. The data manager calls it once
    // every record exists.
    void CheckCharacterIds(const CharacterData& characters);

    int GetPartyNumber() const { return m_partyNumber; }
    int GetCurDayPartyNumber() const { return m_partyNumber - m_lastPartyDayFirstPartyNumber; }
    // Ticks until the next party is due; 0 or less when it is due.
    std::int64_t GetPartyLastTime() const;
    bool CanRunParty() const { return GetPartyLastTime() <= 0; }
    // Whole seconds until the next party, never below MinPartyLastSecond.
    int GetPartyLastSecond() const;

    // The contestant at start position `order` (0 to 2); −1 outside.
    int GetCharacterId(int order) const;
    // The start position of the contestant finishing at place `index` (0 first); an index
    // outside 0 to 2 logs an error and is returned unchanged.
    int GetResultIndex(int index) const;
    // The contestant finishing at place `index`; −1 when there is none.
    int GetCharacterIdByIndex(int index) const;
    // The winner; −1 while no winner is drawn.
    int GetWinCharacterId() const;
    void GenerateWinOrder();
    void SetGuessOrder(int order) { m_guessOrder = order; }
    bool GuessRight() const { return WinOrder == m_guessOrder; }
    int GetGuessPrice() const;
    // The coins a right guess pays: none when the winner is handed to the player.
    int GetGuessAchieveCoin() const;

    // The sponsor id in slot `rank` (0 to 5); −1 when empty.
    int GetAdId(int rank) const;
    int GetAdElementAchieve(int popularityLevel) const;
    int GetAdElementUnlockPopularityLevel(int rank) const;
    // The sponsor ranks 1, 2, … 5 open at a popularity level, counted up to the first closed one.
    int GetAllUnlockAdElementNumber(int popularityLevel) const;
    // The same count with rank 1 always open (1 to 5).
    int GetAdElementUnlockNumber(int popularityLevel) const;
    // The sponsor coins of a party, with the special sponsor's share when there is one.
    int GetAllAdAchieve(int popularityLevel) const;
    int GetSpecialAdAchieve(int popularityLevel) const;

    // Starts the next party with these contestants: counters (at most MaxPartyNumber),
    // time, winner, sponsors, day.
    void ChangeToNextParty(const std::array<int, ContestantCount>& newCharacterArray, bool canWinCharacter);
    // Draws six distinct sponsor ids; a slot for which no free id is left stays empty.
    void UpdateAdList();
    void UpdateCharacterId(const std::array<int, ContestantCount>& array) { m_characterIdArray = array; }

    // Writes the party number, the last time, the first party number and day of the last
    // party day, the contestants and the winner.
    void Save() override;
    // Clears the times, counters, lists, guess and flags (not the last party day) and saves.
    void Reset() override;

    // The winner's start position (0 to 2); −1 while none is drawn.
    int WinOrder = -1;
    // The contestants were drawn from characters not found yet, so the winner can be given
    // to the player; otherwise a right guess pays coins.
    bool CanWinCharacter = true;
    bool HasGuess = false;
    bool HasSpecialAd = false;

private:
    int m_maxAdIdNumber = 0;
    std::int64_t m_lastPartyTime = 0;
    int m_partyNumber = 0;
    std::int64_t m_lastPartyDay = 0;
    int m_lastPartyDayFirstPartyNumber = 0;
    std::array<int, AdSlotCount> m_adIdArray{};
    std::array<int, ContestantCount> m_characterIdArray{};
    // The guessed start position; −1 none. The hub controller writes it too.
    int m_guessOrder = -1;

    SpeedString m_lastPartyTimeString{20};
    SpeedString m_lastPartyDayString{20};
    SpeedString m_characterIdString{20};
    const char* m_partyNumberKey = "PartyNumber";
    const char* m_lastPartyTimeKey = "LastPartyTime";
    const char* m_lastPartyDayKey = "LastPartyDay";
    const char* m_lastPartyDayFirstPartyNumberKey = "LastPartyDayFirstPartyNumber";
    const char* m_characterIdArrayKey = "PartyCharacterIdArray";
    const char* m_winOrderKey = "PartyWinOrder";

    // The record's asset read into its own configuration class.
    PartyDataConfig m_config;
};
