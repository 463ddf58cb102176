// The character record (record slot 2): one CharacterElementData per character (found or
// not) and one CharacterTypeElementData per type (its level). It answers the screens' and
// the run's questions about characters, types and themes, keeps the display order (types
// with a found character first), and draws the characters that runs, eggs and parties use.
#pragma once

#include "data/CharacterDataConfig.h"
#include "data/CharacterElementData.h"
#include "data/CharacterTypeElementData.h"
#include "data/Data.h"
#include "frame/types/BuffType.h"
#include "frame/types/ThemeType.h"

#include <functional>
#include <unordered_map>
#include <vector>

class ThemeData;

// What the character record reads from, and adds to, the other records. The data manager
// links them once the records exist. Unlinked, the tutorial counts as not finished, no egg
// is hatching, every island has rank 0 and a find adds no popularity.
struct CharacterDataLinks {
    // The island record: the popularity of a find grows with the rank of the type's island.
    const ThemeData* Themes = nullptr;
    // The game-flag record's HasFinishTutorial and HasUnhatchEgg.
    std::function<bool()> HasFinishTutorial;
    std::function<bool()> HasUnhatchEgg;
    // Adds points to the popularity record and saves it.
    std::function<void(int)> AddPopularity;
};

// Character ids are those the configuration lists; an id it does not list throws
// std::out_of_range, except where a negative id is allowed: −1 − t then stands for a
// locked place of theme t (a character not found yet).
class CharacterData final : public Data {
public:
    // Reads the character configuration, loads every type and character from the store and
    // computes the display order.
    explicit CharacterData(const DataConfigAsset* config);

    void Link(CharacterDataLinks links);

    // Per character id.
    // Whether the configuration lists the id (a locked place is not listed).
    bool IsCharacterListed(int id) const { return m_characterIdDic.contains(id); }
    CharacterElementData& GetCharacterElementData(int id);
    const CharacterElementData& GetCharacterElementData(int id) const;
    bool IsCharacterFinded(int id) const;
    int GetCharacterType(int id) const;
    int GetCharacterCrazyLevel(int id) const;
    CharacterTypeElementData& GetCharacterTypeElementData(int id);
    const CharacterTypeElementData& GetCharacterTypeElementData(int id) const;
    int GetCharacterLevel(int id) const;
    int GetCharacterMaxLevel(int id) const;
    // A clone-ability type counts as fully levelled at any level.
    bool IsCharacterMaxLevel(int id) const;
    BuffType GetCharacterAbilityType(int id) const;
    float GetCharacterAbilityAddTime(int id) const;
    // 9999 for a locked place.
    int GetAddCharacterLevelPrice(int id) const;
    // For a locked place, the theme it stands for.
    ThemeType GetCharacterTheme(int id) const;
    int GetCharacterRealOrder(int id) const;
    // One level up for the character's type (at most its top level); the type is saved.
    void AddCharacterLevel(int id);
    // Marks the character found and saves that at once, moves its type into the front
    // group of the display order, and adds the popularity of a find (on every call).
    void FindCharacter(int id);

    // Per type id.
    int GetCharacterTypeLevel(int typeId) const;
    const std::vector<int>& GetCharacterIdListBelongType(int typeId) const;
    int GetCharacterIdBelongType(int typeId) const;
    // The first found character of the type, −1 when none.
    int GetUnlockCharacterBelongType(int typeId) const;
    bool IsCharacterTypeUnlock(int typeId) const;

    // Per display position (0 is the first position of the character screens).
    // The type shown there; 1 when no type is.
    int GetCharacterTypeIdByRealOrderId(int order) const;
    int GetFirstCharacterIdByRealOrderId(int order) const;
    // The first found character of that type, or the locked place of its theme.
    int GetUnlockCharacterIdByRealOrderId(int order) const;

    // Per theme. The counts and the locked lists leave out character 0.
    // The theme's types, by rank from the lowest.
    std::vector<int> GetAllCharacterTypeInTheme(ThemeType theme) const;
    // The type of the first character whose type has this theme and rank; 0 when none.
    int GetCharacterTypeInTheme(ThemeType theme, int rank) const;
    int GetUnlockCharacterNumberInTheme(ThemeType theme) const;
    int GetLockCharacterNumberInTheme(ThemeType theme) const;
    // The order-th (from 0) character of the theme that is found (unlock) or not; −1 when none.
    int GetCharacterIdInTheme(ThemeType theme, bool unlock, int order) const;
    std::vector<int> GetAllUnlockCharacterInTheme(ThemeType theme) const;
    std::vector<int> GetAllUnlockCharacterNotInTheme(ThemeType theme) const;
    // The not-found characters of the theme that a run may offer: each one is kept always
    // when its type has rank 0 or 1, else with a draw of 0 to 99 below 40 (rank 2), 20
    // (rank 3) or 10 (rank 4 and above).
    std::vector<int> GetAllLockCharacterInTheme(ThemeType theme) const;
    // A found character of the theme drawn at random; −1 when there is none.
    int GetRandomUnlockCharacterInTheme(ThemeType theme) const;
    // The characters a run places in the theme: before the tutorial is finished, copies of
    // the tutorial's character. The list belongs to the balance and is reused by its next draw.
    const std::vector<int>& GetRandomCharacterShowInTheme(ThemeType theme, int num) const;
    int GetCharacterNumberInTheme(ThemeType theme) const;
    std::vector<int> GetAllCharacterInTheme(ThemeType theme) const;

    // Whole record.
    int GetUnlockCharacterNumber() const;
    // A found character drawn at random (from a random place, the next found one); −1 with
    // a log line when none is found.
    int GetRandomUnlockCharacter() const;
    bool CanHasEgg() const;
    // The first egg character not found yet; −1 when all are.
    int GetNextEggCharacter() const;
    // The tutorial's character counts as not found, in memory only, so the tutorial can catch it.
    void InitFirstFindCharacter();
    bool IsAllCharacterUnlock() const;
    int GetUnlockCharacterTypeNumber() const;
    // Display positions: the types with a found character first, then the others, each
    // group in configured order.
    void UpdateRealOrderIdList();

    // Every type's level, then every character's found flag.
    void Save() override;
    // Loads every type and character from the store again.
    void Reset() override;

private:
    void Build();
    int ThemeRank(ThemeType theme) const;

    CharacterDataConfig m_characterConfig;
    // By order id.
    std::vector<CharacterElementData> m_characterArray;
    // By type id.
    std::vector<CharacterTypeElementData> m_characterTypeArray;
    // Character id → order id.
    std::unordered_map<int, int> m_characterIdDic;
    // The type id at each configured display position.
    std::vector<int> m_characterTypeOrderList;
    // By type id: some character of the type is found.
    std::vector<bool> m_characterTypeUnlockedList;
    // The type id at each display position.
    std::vector<int> m_characterTypeRealOrderList;
    CharacterDataLinks m_links;
};
