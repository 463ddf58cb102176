// The game-flag record (data record 6): the selected and start character and island, the
// tutorial and scoring flags, the gift timer, the egg being hatched and the shared-poster
// bits. The scene switches, the hub controller and the run flow read and save it.
#pragma once

#include "data/Data.h"
#include "data/GameDataConfig.h"
#include "frame/SpeedString.h"

#include <bitset>
#include <cstdint>

class CharacterData;

class GameData final : public Data {
public:
    // No pending share.
    static constexpr int NoPendingShare = -1;
    // The pending index of a character share (not a poster).
    static constexpr int CharacterShareIndex = 1000;
    // The posters whose shared bits persist: 0 to 4.
    static constexpr int PosterCount = 5;

    // Loads every key; an absent key takes its default (the balance configuration's first
    // character and island, the current time for the egg, character 620 in the egg). The
    // asset has no fields and may be absent. A damaged value reads as its default too: an
    // island outside 0 to 7 (the start island may also be −1, which starts on the city).
    explicit GameData(const DataConfigAsset* config = nullptr);

    // A stored selected, start or egg character the configuration does not list reads as
    // its default, with one log line each. The data manager calls it once every record exists.
    void CheckCharacterIds(const CharacterData& characters);

    // Writes every key; only poster bits 0 to 4 persist.
    void Save() override;
    // Clears the poster bits, sets the selections to the first character and island, saves.
    void Reset() override;

    bool HasPreSharePoster() const { return m_preSharePosterIndex >= 0; }
    void PreSharePoster(int index) { m_preSharePosterIndex = index; }
    // Marks the pending poster as shared (a pending character share sets no bit) and clears it.
    void FinishSharePoster();
    void CancelSharePoster() { m_preSharePosterIndex = NoPendingShare; }
    void FinishShareCharacter() { m_preSharePosterIndex = NoPendingShare; }
    // Whether any of posters 0 to 4 is not shared yet.
    bool HasUnsharePoster() const;
    // A poster not shared yet, searched from a random start; 0 when all are shared.
    int GetUnSharePoster() const;

    int SelectCharacterId = 0;
    int SelectThemeId = 0;
    int StartCharacterId = 0;
    int StartThemeId = 0;
    // The start island as the run and the hub show it: a stored "none" (-1) is the city.
    int StartThemeOrCity() const;
    // When set, the teaching state starts finished; no operation sets it.
    bool HasTeach = false;
    bool HasScoreGame = false;
    std::int64_t LastShowGiftTime = 0;
    bool HasFinishTutorial = false;
    bool HasFinishEduSelectTuturial = false;
    std::int64_t LastGetUnhatchEggTime = 0;
    bool HasUnhatchEgg = false;
    int UnhatchCharacterId = 620;

private:
    // The shared-poster bits as stored, and as one bit per poster in memory.
    std::int32_t m_sharePosterCode = 0;
    std::bitset<32> m_sharePosterStateArray;
    // −1 none, 0 to 4 a poster, 1000 a character share; kept in memory only.
    int m_preSharePosterIndex = NoPendingShare;
    SpeedString m_giftTimeString{20};
    SpeedString m_eggTimeString{20};
    // The record's configuration class; it has no fields.
    [[maybe_unused]] GameDataConfig m_config;
};
