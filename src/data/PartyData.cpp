/*
 * Keeps the state of the current party and derives the countdown, finishing order, guess payout
 * and sponsor coins from it. ChangeToNextParty replaces contestants, winner and sponsors together
 * but writes nothing, so its caller must call Save. Sponsor ids, the guess and the flags live in
 * memory only; after loading, the sponsor slots stay empty until UpdateAdList runs. Stored
 * contestants are checked in a separate step, because that needs the character record.
 */
#include "data/PartyData.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/StoredValue.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "engine/time/WallClock.h"
#include "frame/CustomTimeManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int EmptySlot = -1;

// Ticks are 64-bit and are stored as text. The buffer is reused between saves, so it must be
// cleared first or the new number would follow the old one.
void WriteTicks(const char* key, SpeedString& text, std::int64_t ticks) {
    text.Clear();
    text.Append(ticks);
    SecurityPlayerPrefs::SetString(key, text.GetString());
}

bool ValidOrder(int order) {
    return order >= 0 && order < PartyData::ContestantCount;
}

} // namespace

PartyData::PartyData(const DataConfigAsset* config) : Data(config) {
    // This class's own m_config hides the base member of the same name, hence the qualifier.
    m_config.Load(Data::m_config->Reader());
    m_maxAdIdNumber = m_config.MaxAdIdNumber;
    m_lastPartyTime = StoredValue::GetTicks(m_lastPartyTimeKey, 0, 0, StoredValue::LatestTicks);
    m_partyNumber = StoredValue::GetInt(m_partyNumberKey, 0, 0, MaxPartyNumber);
    m_lastPartyDay = StoredValue::GetTicks(m_lastPartyDayKey, 0, 0,
                                           StoredValue::LatestTicks / CustomTimeManager::TicksPerDay);
    // Defaults to the party number, which must therefore be loaded first; the day's count then
    // starts at 0.
    m_lastPartyDayFirstPartyNumber =
        StoredValue::GetInt(m_lastPartyDayFirstPartyNumberKey, m_partyNumber, 0, MaxPartyNumber);
    m_adIdArray.fill(EmptySlot);
    const std::vector<int> stored =
        StoredValue::GetIntList(m_characterIdArrayKey, std::vector<int>(ContestantCount, EmptySlot));
    // A stored list of 12 and 40 loads as 12, 40, 350; entries past the third are ignored.
    for (std::size_t i = 0; i < m_characterIdArray.size(); ++i) {
        m_characterIdArray[i] = i < stored.size() ? stored[i] : FallbackCharacterId;
    }
    WinOrder = StoredValue::GetInt(m_winOrderKey, -1, -1, ContestantCount - 1);
}

void PartyData::CheckCharacterIds(const CharacterData& characters) {
    const bool listed = std::all_of(m_characterIdArray.begin(), m_characterIdArray.end(), [&](int id) {
        return id == EmptySlot || characters.IsCharacterListed(id);
    });
    // One unlisted id clears all three contestants, since a party with only some of them replaced
    // would no longer be the one drawn.
    if (!listed) {
        StoredValue::LogDamaged(m_characterIdArrayKey, SecurityPlayerPrefs::GetString(m_characterIdArrayKey));
        m_characterIdArray.fill(EmptySlot);
    }
}

std::int64_t PartyData::GetPartyLastTime() const {
    using Long = std::numeric_limits<std::int64_t>;
    const std::int64_t next = DataBalance::Instance()->NextPartyTime(m_partyNumber, m_lastPartyTime);
    const std::int64_t now = CustomTimeManager::GetCurTime();
    std::int64_t left = 0;
    // On overflow the result is pinned to the limit on the correct side, so its sign still tells
    // CanRunParty whether the party is due.
    if (__builtin_sub_overflow(next, now, &left)) {
        left = next > now ? Long::max() : Long::min();
    }
    return left;
}

int PartyData::GetPartyLastSecond() const {
    // With 90 seconds left this reports 120, and so does an overdue party, so use CanRunParty to
    // tell whether one is due. The upper clamp is applied in 64 bits, before the cast could cut
    // the value.
    const std::int64_t seconds = GetPartyLastTime() / engine::WallClock::TicksPerSecond;
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, MinPartyLastSecond, std::numeric_limits<int>::max()));
}

int PartyData::GetCharacterId(int order) const {
    return ValidOrder(order) ? m_characterIdArray[static_cast<std::size_t>(order)] : EmptySlot;
}

int PartyData::GetResultIndex(int index) const {
    static constexpr int FirstWins[] = {0, 2, 1};
    static constexpr int SecondWins[] = {1, 0, 2};
    static constexpr int ThirdWins[] = {2, 1, 0};
    if (!ValidOrder(index)) {
        engine::Log::Error("运动会获取结果排序错误");
        return index;
    }
    // Each table puts the winner first and swaps it with the contestant at position 0, except that
    // FirstWins swaps the other two. With WinOrder 1, places 0, 1, 2 go to positions 1, 0, 2. The
    // last table also serves −1.
    const int* places = WinOrder == 0 ? FirstWins : WinOrder == 1 ? SecondWins : ThirdWins;
    return places[index];
}

int PartyData::GetCharacterIdByIndex(int index) const {
    return GetCharacterId(GetResultIndex(index));
}

int PartyData::GetWinCharacterId() const {
    // While WinOrder is −1, the range check in GetCharacterId turns it into −1.
    return GetCharacterId(WinOrder);
}

void PartyData::GenerateWinOrder() {
    WinOrder = engine::Random::Get().Range(0, ContestantCount);
}

int PartyData::GetGuessPrice() const {
    return DataBalance::Instance()->PartyGuessPrice(m_partyNumber);
}

int PartyData::GetGuessAchieveCoin() const {
    return CanWinCharacter ? 0 : DataBalance::Instance()->PartyWinAchieve(m_partyNumber);
}

int PartyData::GetAdId(int rank) const {
    return rank >= 0 && rank < AdSlotCount ? m_adIdArray[static_cast<std::size_t>(rank)] : EmptySlot;
}

int PartyData::GetAdElementAchieve(int popularityLevel) const {
    return DataBalance::Instance()->AdElementAchieve(popularityLevel);
}

int PartyData::GetAdElementUnlockPopularityLevel(int rank) const {
    return DataBalance::Instance()->AdElementUnlockPopularityLevel(rank);
}

int PartyData::GetAllUnlockAdElementNumber(int popularityLevel) const {
    int open = 0;
    // Ranks are tested in order, so a closed rank hides any above it. If ranks 1, 2, 3 open at
    // levels 5, 10, 20, level 12 gives 2 and level 3 gives 0.
    while (open < MaxAdRank && popularityLevel >= GetAdElementUnlockPopularityLevel(open + 1)) {
        ++open;
    }
    return open;
}

int PartyData::GetAdElementUnlockNumber(int popularityLevel) const {
    // Starts at 1 without testing rank 1, so the example level 3 gives 1 here.
    int open = 1;
    while (open < MaxAdRank && popularityLevel >= GetAdElementUnlockPopularityLevel(open + 1)) {
        ++open;
    }
    return open;
}

int PartyData::GetAllAdAchieve(int popularityLevel) const {
    // With 30 coins per sponsor and two open ranks this is 60; a special sponsor adds its minimum
    // of 100, making 160.
    const int coins = GetAdElementAchieve(popularityLevel) * GetAllUnlockAdElementNumber(popularityLevel);
    return HasSpecialAd ? coins + GetSpecialAdAchieve(popularityLevel) : coins;
}

int PartyData::GetSpecialAdAchieve(int popularityLevel) const {
    return std::max(GetAdElementAchieve(popularityLevel) * GetAllUnlockAdElementNumber(popularityLevel), 100);
}

void PartyData::ChangeToNextParty(const std::array<int, ContestantCount>& newCharacterArray,
                                  bool canWinCharacter) {
    m_partyNumber = std::min(m_partyNumber + 1, MaxPartyNumber);
    m_lastPartyTime = CustomTimeManager::GetCurTime();
    m_characterIdArray = newCharacterArray;
    GenerateWinOrder();
    CanWinCharacter = canWinCharacter;
    UpdateAdList();
    HasGuess = false;
    HasSpecialAd = false;
    const std::int64_t day = CustomTimeManager::GetCurDay();
    // Runs after the count was raised, so the day's first party is its own reference: if party 7
    // opens the day, GetCurDayPartyNumber reads 0, then 1 for party 8. A clock set back to an
    // earlier day leaves both fields alone.
    if (day > m_lastPartyDay) {
        m_lastPartyDay = day;
        m_lastPartyDayFirstPartyNumber = m_partyNumber;
    }
}

void PartyData::UpdateAdList() {
    m_adIdArray.fill(EmptySlot);
    if (m_maxAdIdNumber <= 0) {
        engine::Log::Error("party sponsors: no sponsor ids (MaxAdIdNumber " +
                           std::to_string(m_maxAdIdNumber) + ")");
        return;
    }
    // Searches only the slots before this one; the later ones still hold −1.
    const auto taken = [this](std::size_t slot, int id) {
        return std::find(m_adIdArray.begin(), m_adIdArray.begin() + static_cast<std::ptrdiff_t>(slot), id) !=
               m_adIdArray.begin() + static_cast<std::ptrdiff_t>(slot);
    };
    for (std::size_t slot = 0; slot < m_adIdArray.size(); ++slot) {
        int id = engine::Random::Get().Range(0, m_maxAdIdNumber);
        // Each step visits a new id, so after as many steps as there are ids none is free.
        int steps = 0;
        while (taken(slot, id) && steps < m_maxAdIdNumber) {
            // A taken id moves on to the next one. Wrapping skips 0, so with 9 ids a taken 8 leads
            // to 1, and 0 comes up only when drawn directly.
            id = (id + 1) % m_maxAdIdNumber;
            if (id == 0) {
                id = 1;
            }
            ++steps;
        }
        // Giving up here also leaves the slots after this one at −1.
        if (taken(slot, id)) {
            engine::Log::Error("party sponsors: no free sponsor id for slot " + std::to_string(slot) +
                               " (MaxAdIdNumber " + std::to_string(m_maxAdIdNumber) + ")");
            return;
        }
        m_adIdArray[slot] = id;
    }
}

void PartyData::Save() {
    SecurityPlayerPrefs::SetInt(m_partyNumberKey, m_partyNumber);
    WriteTicks(m_lastPartyTimeKey, m_lastPartyTimeString, m_lastPartyTime);
    SecurityPlayerPrefs::SetInt(m_lastPartyDayFirstPartyNumberKey, m_lastPartyDayFirstPartyNumber);
    WriteTicks(m_lastPartyDayKey, m_lastPartyDayString, m_lastPartyDay);
    // Joins the ids with commas, such as 12,40,350, for the constructor to read back as a list.
    m_characterIdString.Clear();
    for (std::size_t i = 0; i < m_characterIdArray.size(); ++i) {
        if (i > 0) {
            m_characterIdString.Append(",");
        }
        m_characterIdString.Append(m_characterIdArray[i]);
    }
    SecurityPlayerPrefs::SetString(m_characterIdArrayKey, m_characterIdString.GetString());
    SecurityPlayerPrefs::SetInt(m_winOrderKey, WinOrder);
}

void PartyData::Reset() {
    m_lastPartyTime = 0;
    m_partyNumber = 0;
    m_adIdArray.fill(EmptySlot);
    m_characterIdArray.fill(EmptySlot);
    m_guessOrder = -1;
    WinOrder = -1;
    CanWinCharacter = false;
    HasGuess = false;
    HasSpecialAd = false;
    Save();
}
