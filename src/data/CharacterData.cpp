/*
 * Builds the characters and their types from configuration and stored state, then answers queries
 * by character id, type id, display position or theme. Build fills the arrays and unlocked flags,
 * and UpdateRealOrderIdList has to follow it, because it turns those flags into display positions.
 * A character query goes from the id through m_characterIdDic to the element, then by its TypeId
 * to the type, so level and ability are shared by a type's characters. A find updates the element,
 * its type's flag and the display order together. Theme queries scan the characters in
 * configuration order.
 */
#include "data/CharacterData.h"

#include "data/DataBalance.h"
#include "data/ThemeData.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "frame/Util.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Character 0 is left out of the theme counts and the locked lists.
constexpr int UncountedCharacterId = 0;
// A negative id has no type to price, so GetAddCharacterLevelPrice answers with this constant
// instead of a lookup.
constexpr int LockedPlacePrice = 9999;

// Whether a not-found character of a type of this rank is kept, given its draw of 0 to 99.
bool PassesRankFilter(int rank, int draw) {
    if (rank <= 1) {
        return true;
    }
    // The same draw is held against a lower limit as rank rises: a draw of 25 keeps a rank 2
    // character but drops one of rank 3 or above.
    if (rank == 2) {
        return draw < 40;
    }
    if (rank == 3) {
        return draw < 20;
    }
    return draw < 10;
}

} // namespace

CharacterData::CharacterData(const DataConfigAsset* config) : Data(config) {
    // Load rejects bad type ids, positions and references, so it must come before Build, which
    // indexes by them without checking.
    m_characterConfig.Load(config->Reader());
    Build();
    UpdateRealOrderIdList();
}

// Replaces the whole set, so a member left empty in the argument becomes unlinked even if it was
// set before.
void CharacterData::Link(CharacterDataLinks links) {
    m_links = std::move(links);
}

// Types first, each at its type id and its configured display position; then characters
// in list order, each joining its type and marking it unlocked when found.
void CharacterData::Build() {
    const std::size_t typeCount = m_characterConfig.CharacterTypeList.size();
    m_characterTypeArray.clear();
    m_characterTypeArray.reserve(typeCount);
    m_characterTypeOrderList.assign(typeCount, 0);
    m_characterTypeUnlockedList.assign(typeCount, false);
    m_characterTypeRealOrderList.assign(typeCount, 0);
    // Rows may come in any order; collecting them by type id first lets the array below be filled
    // so that index and type id agree. Load accepts each id from 0 to count − 1 once, so no entry
    // stays null.
    std::vector<const CharacterTypeConfigElement*> byTypeId(typeCount, nullptr);
    for (const CharacterTypeConfigElement& row : m_characterConfig.CharacterTypeList) {
        byTypeId[static_cast<std::size_t>(row.TypeId)] = &row;
        // With 5 types, an Order of −1 gives position 4. Load applies the same rule when it checks
        // that positions are distinct.
        const std::size_t position = row.Order < 0 ? typeCount - 1 : static_cast<std::size_t>(row.Order);
        m_characterTypeOrderList[position] = row.TypeId;
    }
    for (const CharacterTypeConfigElement* row : byTypeId) {
        m_characterTypeArray.emplace_back(*row);
    }

    m_characterArray.clear();
    m_characterArray.reserve(m_characterConfig.CharacterList.size());
    m_characterIdDic.clear();
    for (const CharacterDataConfigElement& row : m_characterConfig.CharacterList) {
        // The size before the append is the index the new element gets, which is what
        // m_characterIdDic must map to.
        const int orderId = static_cast<int>(m_characterArray.size());
        const CharacterElementData& character = m_characterArray.emplace_back(row, orderId);
        m_characterIdDic.emplace(character.Id, orderId);
        // The type elements were created afresh above with empty id lists, so rebuilding does not
        // add an id twice.
        m_characterTypeArray[static_cast<std::size_t>(character.TypeId)].AddCharacterId(character.Id);
        if (character.Finded) {
            m_characterTypeUnlockedList[static_cast<std::size_t>(character.TypeId)] = true;
        }
    }
}

int CharacterData::ThemeRank(ThemeType theme) const {
    return m_links.Themes ? m_links.Themes->GetThemeElementData(theme).Rank : 0;
}

CharacterElementData& CharacterData::GetCharacterElementData(int id) {
    // std::as_const selects the const overload; without it this function would call itself without
    // end. Casting const away again is valid because this overload runs only on a non-const
    // record.
    return const_cast<CharacterElementData&>(std::as_const(*this).GetCharacterElementData(id));
}

// Ids need not match positions, hence the map. The returned reference lasts until Reset, which
// destroys and recreates the elements.
const CharacterElementData& CharacterData::GetCharacterElementData(int id) const {
    const auto it = m_characterIdDic.find(id);
    if (it == m_characterIdDic.end()) {
        throw std::out_of_range("character id " + std::to_string(id) + " is not listed");
    }
    return m_characterArray[static_cast<std::size_t>(it->second)];
}

bool CharacterData::IsCharacterFinded(int id) const {
    return GetCharacterElementData(id).Finded;
}

int CharacterData::GetCharacterType(int id) const {
    return GetCharacterElementData(id).TypeId;
}

int CharacterData::GetCharacterCrazyLevel(int id) const {
    return GetCharacterElementData(id).CrazyLevel;
}

CharacterTypeElementData& CharacterData::GetCharacterTypeElementData(int id) {
    return const_cast<CharacterTypeElementData&>(std::as_const(*this).GetCharacterTypeElementData(id));
}

const CharacterTypeElementData& CharacterData::GetCharacterTypeElementData(int id) const {
    // No range check is needed: TypeId was checked by Load, and the array holds a type at each
    // type id.
    return m_characterTypeArray[static_cast<std::size_t>(GetCharacterType(id))];
}

int CharacterData::GetCharacterLevel(int id) const {
    return GetCharacterTypeElementData(id).Level;
}

int CharacterData::GetCharacterMaxLevel(int id) const {
    return GetCharacterTypeElementData(id).MaxLevel;
}

bool CharacterData::IsCharacterMaxLevel(int id) const {
    const CharacterTypeElementData& type = GetCharacterTypeElementData(id);
    return type.AbilityType == BuffType::CloneBuff || type.IsMaxLevel();
}

BuffType CharacterData::GetCharacterAbilityType(int id) const {
    return GetCharacterTypeElementData(id).AbilityType;
}

float CharacterData::GetCharacterAbilityAddTime(int id) const {
    return GetCharacterTypeElementData(id).AbilityAddTime();
}

int CharacterData::GetAddCharacterLevelPrice(int id) const {
    if (id < 0) {
        return LockedPlacePrice;
    }
    return GetCharacterTypeElementData(id).LevelUpPrice();
}

ThemeType CharacterData::GetCharacterTheme(int id) const {
    // Undoes the encoding of GetUnlockCharacterIdByRealOrderId: −1 gives theme 0 and −3 gives
    // theme 2. It must precede the lookup, which throws for negative ids.
    if (id < 0) {
        return static_cast<ThemeType>(-1 - id);
    }
    return GetCharacterTypeElementData(id).ThemeType;
}

int CharacterData::GetCharacterRealOrder(int id) const {
    return GetCharacterTypeElementData(id).RealOrder;
}

// The level belongs to the type, so every character of that type rises with this one. At the top
// level the value stays the same and is still saved.
void CharacterData::AddCharacterLevel(int id) {
    CharacterTypeElementData& type = GetCharacterTypeElementData(id);
    type.LevelUp();
    type.Save();
}

void CharacterData::FindCharacter(int id) {
    CharacterElementData& character = GetCharacterElementData(id);
    character.Finded = true;
    // Both flags must be set before UpdateRealOrderIdList, which groups types by this list and
    // does not look at the characters.
    m_characterTypeUnlockedList[static_cast<std::size_t>(character.TypeId)] = true;
    // Only the character is written: the type's unlocked flag and the display order are derived
    // again from the found flags when the record is built.
    character.Save();
    UpdateRealOrderIdList();
    const CharacterTypeElementData& type = m_characterTypeArray[static_cast<std::size_t>(character.TypeId)];
    const int gain =
        DataBalance::Instance()->CharacterFindedAddPopularity(ThemeRank(type.ThemeType), type.Rank);
    // An empty std::function throws when called, so an unlinked record skips the popularity but
    // keeps the find.
    if (m_links.AddPopularity) {
        m_links.AddPopularity(gain);
    }
}

int CharacterData::GetCharacterTypeLevel(int typeId) const {
    // A negative type id becomes a huge unsigned index, so at() throws std::out_of_range for it as
    // it does for one past the end.
    return m_characterTypeArray.at(static_cast<std::size_t>(typeId)).Level;
}

const std::vector<int>& CharacterData::GetCharacterIdListBelongType(int typeId) const {
    return m_characterTypeArray.at(static_cast<std::size_t>(typeId)).GetCharacterIdList();
}

int CharacterData::GetCharacterIdBelongType(int typeId) const {
    // front() needs a non-empty list; Load guarantees that by refusing a type without characters.
    return GetCharacterIdListBelongType(typeId).front();
}

int CharacterData::GetUnlockCharacterBelongType(int typeId) const {
    // The ids are in configuration order, as Build appended them, so the earliest listed found
    // character wins.
    for (const int id : GetCharacterIdListBelongType(typeId)) {
        if (IsCharacterFinded(id)) {
            return id;
        }
    }
    return -1;
}

bool CharacterData::IsCharacterTypeUnlock(int typeId) const {
    return m_characterTypeUnlockedList.at(static_cast<std::size_t>(typeId));
}

int CharacterData::GetCharacterTypeIdByRealOrderId(int order) const {
    for (const CharacterTypeElementData& type : m_characterTypeArray) {
        if (type.RealOrder == order) {
            return type.TypeId;
        }
    }
    // An order outside the display positions falls back to a type id, not an error value, because
    // callers use the result directly as an index.
    return 1;
}

int CharacterData::GetFirstCharacterIdByRealOrderId(int order) const {
    return GetCharacterIdBelongType(GetCharacterTypeIdByRealOrderId(order));
}

int CharacterData::GetUnlockCharacterIdByRealOrderId(int order) const {
    const int typeId = GetCharacterTypeIdByRealOrderId(order);
    const int found = GetUnlockCharacterBelongType(typeId);
    if (found >= 0) {
        return found;
    }
    // The extra −1 keeps theme 0 apart from character id 0: theme 0 becomes −1 and theme 2 becomes
    // −3. GetCharacterTheme turns the value back into the theme.
    return -1 - static_cast<int>(m_characterTypeArray[static_cast<std::size_t>(typeId)].ThemeType);
}

// The types in type id order, then for each place every later one of lower rank swaps in.
std::vector<int> CharacterData::GetAllCharacterTypeInTheme(ThemeType theme) const {
    std::vector<int> types;
    for (const CharacterTypeElementData& type : m_characterTypeArray) {
        if (type.ThemeType == theme) {
            types.push_back(type.TypeId);
        }
    }
    const auto rankOf = [&](int typeId) {
        return m_characterTypeArray[static_cast<std::size_t>(typeId)].Rank;
    };
    // Equal ranks are not compared as lower, yet they can change places through a later swap:
    // types 4, 5, 6 with ranks 2, 2, 1 end as 6, 5, 4. A stable sort would give 6, 4, 5, so
    // replacing this loop changes the order callers see.
    for (std::size_t i = 0; i < types.size(); ++i) {
        for (std::size_t j = i + 1; j < types.size(); ++j) {
            if (rankOf(types[j]) < rankOf(types[i])) {
                std::swap(types[i], types[j]);
            }
        }
    }
    return types;
}

int CharacterData::GetCharacterTypeInTheme(ThemeType theme, int rank) const {
    // Scans characters rather than types, so when several types share the theme and rank, the
    // character list decides which is returned, not the type id.
    for (const CharacterElementData& character : m_characterArray) {
        const CharacterTypeElementData& type =
            m_characterTypeArray[static_cast<std::size_t>(character.TypeId)];
        if (type.ThemeType == theme && type.Rank == rank) {
            return type.TypeId;
        }
    }
    return 0;
}

int CharacterData::GetUnlockCharacterNumberInTheme(ThemeType theme) const {
    int count = 0;
    for (const CharacterElementData& character : m_characterArray) {
        // The same filter as in GetCharacterIdInTheme with unlock true, so orders 0 to this count
        // − 1 each give an id there. The two must change together.
        if (character.Id != UncountedCharacterId && character.Finded &&
            GetCharacterTheme(character.Id) == theme) {
            ++count;
        }
    }
    return count;
}

int CharacterData::GetLockCharacterNumberInTheme(ThemeType theme) const {
    int count = 0;
    for (const CharacterElementData& character : m_characterArray) {
        // Matches GetCharacterIdInTheme with unlock false in the same way. No random draw takes
        // part, so the count can exceed the size of GetAllLockCharacterInTheme.
        if (character.Id != UncountedCharacterId && !character.Finded &&
            GetCharacterTheme(character.Id) == theme) {
            ++count;
        }
    }
    return count;
}

int CharacterData::GetCharacterIdInTheme(ThemeType theme, bool unlock, int order) const {
    int seen = 0;
    for (const CharacterElementData& character : m_characterArray) {
        if (character.Id == UncountedCharacterId || character.Finded != unlock ||
            GetCharacterTheme(character.Id) != theme) {
            continue;
        }
        // Compared before counting, so order 0 is the first match. A negative order matches
        // nothing and ends in −1.
        if (seen == order) {
            return character.Id;
        }
        ++seen;
    }
    return -1;
}

std::vector<int> CharacterData::GetAllUnlockCharacterInTheme(ThemeType theme) const {
    std::vector<int> ids;
    for (const CharacterElementData& character : m_characterArray) {
        // Character 0 is included here, so the list can be one longer than
        // GetUnlockCharacterNumberInTheme reports.
        if (character.Finded && GetCharacterTheme(character.Id) == theme) {
            ids.push_back(character.Id);
        }
    }
    return ids;
}

std::vector<int> CharacterData::GetAllUnlockCharacterNotInTheme(ThemeType theme) const {
    std::vector<int> ids;
    for (const CharacterElementData& character : m_characterArray) {
        // The exact complement of GetAllUnlockCharacterInTheme: each found character is in one of
        // the two lists for a given theme.
        if (character.Finded && GetCharacterTheme(character.Id) != theme) {
            ids.push_back(character.Id);
        }
    }
    return ids;
}

std::vector<int> CharacterData::GetAllLockCharacterInTheme(ThemeType theme) const {
    std::vector<int> ids;
    for (const CharacterElementData& character : m_characterArray) {
        if (character.Id == UncountedCharacterId || character.Finded ||
            GetCharacterTheme(character.Id) != theme) {
            continue;
        }
        // Each candidate gets its own draw, so two calls can return different lists. Ranks 0 and 1
        // use up a draw too, although the filter ignores it.
        const int draw = engine::Random::Get().Range(0, 100);
        if (PassesRankFilter(GetCharacterTypeElementData(character.Id).Rank, draw)) {
            ids.push_back(character.Id);
        }
    }
    return ids;
}

int CharacterData::GetRandomUnlockCharacterInTheme(ThemeType theme) const {
    const std::vector<int> found = GetAllUnlockCharacterInTheme(theme);
    // The empty case is answered first, so the random pick has at least one element to choose
    // from.
    return found.empty() ? -1 : Util::SelectRandomElementToNewList(found);
}

const std::vector<int>& CharacterData::GetRandomCharacterShowInTheme(ThemeType theme, int num) const {
    DataBalance* balance = DataBalance::Instance();
    // The link is tested before it is called, since calling an empty std::function throws; an
    // unlinked record takes the first-time path below.
    if (m_links.HasFinishTutorial && m_links.HasFinishTutorial()) {
        return balance->GetRandomCharacterShow(GetAllLockCharacterInTheme(theme),
                                               GetAllUnlockCharacterInTheme(theme),
                                               GetAllUnlockCharacterNotInTheme(theme), num);
    }
    return balance->GetRandomCharacterShowInFirstTime(num);
}

int CharacterData::GetCharacterNumberInTheme(ThemeType theme) const {
    // Includes character 0, so for its theme this is one more than the found and not-found counts
    // added together.
    return static_cast<int>(GetAllCharacterInTheme(theme).size());
}

std::vector<int> CharacterData::GetAllCharacterInTheme(ThemeType theme) const {
    std::vector<int> ids;
    for (const CharacterElementData& character : m_characterArray) {
        if (GetCharacterTheme(character.Id) == theme) {
            ids.push_back(character.Id);
        }
    }
    return ids;
}

int CharacterData::GetUnlockCharacterNumber() const {
    return static_cast<int>(
        std::count_if(m_characterArray.begin(), m_characterArray.end(),
                      [](const CharacterElementData& character) { return character.Finded; }));
}

// At most one pass over the list, so the draw ends even when nothing is found.
int CharacterData::GetRandomUnlockCharacter() const {
    const auto count = static_cast<int>(m_characterArray.size());
    int position = engine::Random::Get().Range(0, count);
    for (int step = 0; step < count; ++step) {
        const CharacterElementData& character = m_characterArray[static_cast<std::size_t>(position)];
        if (character.Finded) {
            return character.Id;
        }
        // Wraps at the end: with 5 characters and a start at 3, the order is 3, 4, 0, 1, 2. Found
        // characters behind a gap are drawn more often: of 4 with only 0 and 3 found, starts 1, 2
        // and 3 all give 3.
        position = (position + 1) % count;
    }
    engine::Log::Error("no character is found, so none can be drawn");
    return -1;
}

bool CharacterData::CanHasEgg() const {
    // One egg at a time: an unhatched one blocks the next, even while egg characters remain to be
    // found.
    if (m_links.HasUnhatchEgg && m_links.HasUnhatchEgg()) {
        return false;
    }
    return GetNextEggCharacter() >= 0;
}

int CharacterData::GetNextEggCharacter() const {
    for (const int id : m_characterConfig.EggCharacterArray) {
        // Load has checked that egg ids are listed characters, so this lookup does not throw.
        if (!IsCharacterFinded(id)) {
            return id;
        }
    }
    return -1;
}

void CharacterData::InitFirstFindCharacter() {
    // The type's unlocked flag and display position stay as they were. A later Save of the record
    // would write the cleared flag to the store.
    GetCharacterElementData(DataBalance::Instance()->Config.FirstFindCharacter).Finded = false;
}

bool CharacterData::IsAllCharacterUnlock() const {
    return std::all_of(m_characterArray.begin(), m_characterArray.end(),
                       [](const CharacterElementData& character) { return character.Finded; });
}

int CharacterData::GetUnlockCharacterTypeNumber() const {
    // After UpdateRealOrderIdList this is also the size of the front group, so positions below it
    // show unlocked types.
    return static_cast<int>(
        std::count(m_characterTypeUnlockedList.begin(), m_characterTypeUnlockedList.end(), true));
}

void CharacterData::UpdateRealOrderIdList() {
    std::size_t position = 0;
    // The position runs on from the first pass into the second. With configured order 2, 0, 1 and
    // only type 1 unlocked, the display order becomes 1, 2, 0.
    for (const bool unlockedGroup : {true, false}) {
        for (const int typeId : m_characterTypeOrderList) {
            if (m_characterTypeUnlockedList[static_cast<std::size_t>(typeId)] != unlockedGroup) {
                continue;
            }
            m_characterTypeRealOrderList[position] = typeId;
            // The inverse of the list entry above: one maps position to type, the other type to
            // position, so both must be written together.
            m_characterTypeArray[static_cast<std::size_t>(typeId)].RealOrder = static_cast<int>(position);
            ++position;
        }
    }
}

void CharacterData::Save() {
    for (CharacterTypeElementData& type : m_characterTypeArray) {
        type.Save();
    }
    for (CharacterElementData& character : m_characterArray) {
        character.Save();
    }
}

void CharacterData::Reset() {
    // The parsed configuration and the links are kept; elements are recreated, so references and
    // id lists obtained earlier become invalid.
    Build();
    UpdateRealOrderIdList();
}
