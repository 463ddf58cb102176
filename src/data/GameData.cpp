/*
 * Restores the game flags from the player preferences, holds them in fields that other code may
 * change directly, and writes them back as a whole. The constructor reads each key with its
 * default, CheckCharacterIds then replaces character ids the configuration does not list, and Save
 * stores every key. A change in memory, a finished poster share included, lasts past this session
 * only once Save has run.
 */
#include "data/GameData.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/StoredValue.h"
#include "engine/time/Random.h"
#include "frame/CustomTimeManager.h"
#include "frame/types/ThemeType.h"

#include <string>

namespace {

constexpr int DefaultUnhatchCharacterId = 620;
constexpr int LastThemeId = static_cast<int>(ThemeType::ThemeCount) - 1;
// A start island of −1 starts the run on the city.
constexpr int NoStartThemeId = -1;

// A stored character id the configuration does not list gives way to the default.
void KeepListed(const CharacterData& characters, std::string_view key, int& id, int defaultId) {
    // An absent key has already left its default in the id, so only a stored value is tested and
    // logged. The store itself keeps the unlisted id until the next Save.
    if (SecurityPlayerPrefs::HasKey(key) && !characters.IsCharacterListed(id)) {
        StoredValue::LogDamaged(key, std::to_string(id));
        id = defaultId;
    }
}

void SetTicks(std::string_view key, SpeedString& text, std::int64_t ticks) {
    // The buffer is reused from one save to the next; without Clear the new digits would follow
    // the old ones.
    text.Clear();
    text.Append(ticks);
    SecurityPlayerPrefs::SetString(key, text.GetString());
}

} // namespace

GameData::GameData(const DataConfigAsset* config) : Data(config) {
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    const int firstTheme = static_cast<int>(balance.FirstStartThemeType);
    // Character ids are taken as stored, because CheckCharacterIds tests them later against the
    // character record; the islands are range-checked at once.
    SelectCharacterId = SecurityPlayerPrefs::GetInt("SelectCharacter", balance.FirstStartCharacter);
    SelectThemeId = StoredValue::GetInt("SelectTheme", firstTheme, 0, LastThemeId);
    StartCharacterId = SecurityPlayerPrefs::GetInt("StartCharacter", balance.FirstStartCharacter);
    StartThemeId = StoredValue::GetInt("StartTheme", firstTheme, NoStartThemeId, LastThemeId);
    m_sharePosterCode = SecurityPlayerPrefs::GetInt("SharePosterCode", 0);
    // Each set bit is a shared poster: a stored 9 (8 + 1) marks posters 0 and 3.
    m_sharePosterStateArray = std::bitset<32>(static_cast<std::uint32_t>(m_sharePosterCode));
    HasTeach = StoredValue::GetBool("HasTeach", false);
    HasScoreGame = StoredValue::GetBool("HasScoreGame", false);
    LastShowGiftTime = StoredValue::GetTicks("LastShowGiftTime", 0);
    HasFinishTutorial = StoredValue::GetBool("HasFinishTutorial", false);
    // Key strings must match those in Save letter for letter, even where they differ from the
    // member's name; a changed key would make the stored value read as absent.
    HasFinishEduSelectTuturial = StoredValue::GetBool("HasFinishEduSelectTutorial", false);
    LastGetUnhatchEggTime = StoredValue::GetTicks("LastGetUnhackedEggTime", CustomTimeManager::GetCurTime());
    HasUnhatchEgg = StoredValue::GetBool("HasUnhackedEgg", false);
    UnhatchCharacterId = SecurityPlayerPrefs::GetInt("UnhatchCharacterId", DefaultUnhatchCharacterId);
}

void GameData::CheckCharacterIds(const CharacterData& characters) {
    const int first = DataBalance::Instance()->Config.FirstStartCharacter;
    KeepListed(characters, "SelectCharacter", SelectCharacterId, first);
    KeepListed(characters, "StartCharacter", StartCharacterId, first);
    KeepListed(characters, "UnhatchCharacterId", UnhatchCharacterId, DefaultUnhatchCharacterId);
}

void GameData::Save() {
    // The code is rebuilt from zero, so stored bits above poster 4 drop out here.
    m_sharePosterCode = 0;
    for (int j = 0; j < PosterCount; ++j) {
        if (m_sharePosterStateArray.test(static_cast<std::size_t>(j))) {
            m_sharePosterCode |= 1 << j;
        }
    }
    SecurityPlayerPrefs::SetInt("SelectCharacter", SelectCharacterId);
    SecurityPlayerPrefs::SetInt("SelectTheme", SelectThemeId);
    SecurityPlayerPrefs::SetInt("StartCharacter", StartCharacterId);
    SecurityPlayerPrefs::SetInt("StartTheme", StartThemeId);
    SecurityPlayerPrefs::SetInt("SharePosterCode", m_sharePosterCode);
    StoredValue::SetBool("HasTeach", HasTeach);
    StoredValue::SetBool("HasScoreGame", HasScoreGame);
    SetTicks("LastShowGiftTime", m_giftTimeString, LastShowGiftTime);
    StoredValue::SetBool("HasFinishTutorial", HasFinishTutorial);
    StoredValue::SetBool("HasFinishEduSelectTutorial", HasFinishEduSelectTuturial);
    SetTicks("LastGetUnhackedEggTime", m_eggTimeString, LastGetUnhatchEggTime);
    StoredValue::SetBool("HasUnhackedEgg", HasUnhatchEgg);
    SecurityPlayerPrefs::SetInt("UnhatchCharacterId", UnhatchCharacterId);
}

void GameData::Reset() {
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    m_sharePosterCode = 0;
    m_sharePosterStateArray.reset();
    SelectCharacterId = balance.FirstStartCharacter;
    StartCharacterId = balance.FirstStartCharacter;
    SelectThemeId = static_cast<int>(balance.FirstStartThemeType);
    // Copies the line above, so the order matters. Fields not set here, such as the tutorial flags
    // and the egg, keep their values, and Save writes them again.
    StartThemeId = SelectThemeId;
    Save();
}

void GameData::FinishSharePoster() {
    // The upper bound keeps a character share's index 1000 away from set, which throws
    // std::out_of_range beyond the 32 bits.
    if (m_preSharePosterIndex >= 0 &&
        m_preSharePosterIndex < static_cast<int>(m_sharePosterStateArray.size())) {
        m_sharePosterStateArray.set(static_cast<std::size_t>(m_preSharePosterIndex));
    }
    m_preSharePosterIndex = NoPendingShare;
}

bool GameData::HasUnsharePoster() const {
    for (int j = 0; j < PosterCount; ++j) {
        if (!m_sharePosterStateArray.test(static_cast<std::size_t>(j))) {
            return true;
        }
    }
    return false;
}

int GameData::GetUnSharePoster() const {
    // Without this test the search below would never end once all posters are shared.
    // HasUnsharePoster tells this 0 from an unshared poster 0.
    if (!HasUnsharePoster()) {
        return 0;
    }
    int index = engine::Random::Get().Range(0, PosterCount);
    while (m_sharePosterStateArray.test(static_cast<std::size_t>(index))) {
        // Wraps past the last poster: with 3 and 4 shared, a start at 3 goes to 4, then to 0.
        index = (index + 1) % PosterCount;
    }
    return index;
}

int GameData::StartThemeOrCity() const {
    return StartThemeId >= 0 && StartThemeId <= LastThemeId ? StartThemeId
                                                            : static_cast<int>(ThemeType::ThemeCity);
}
