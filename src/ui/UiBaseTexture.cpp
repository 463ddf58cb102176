/*
 * Compares the ids and level in the records with those last handled, and copies a cached picture
 * into the atlas when they differ. The three areas are looked up once at construction; after that
 * each Update gathers its writes into one flag and applies the texture at the end.
 */
#include "ui/UiBaseTexture.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "frame/types/ThemeType.h"

#include <stdexcept>

namespace {

// Three vending-machine pictures per island, one per level.
constexpr int VendingPicturesPerIsland = 3;

// Turns a missing record into an exception instead of a null dereference further down.
template <class T>
T& Record(T* record) {
    if (!record) {
        throw std::logic_error("the hub's icon strip is drawn before the records exist");
    }
    return *record;
}

} // namespace

UiBaseTexture::UiBaseTexture(std::shared_ptr<engine::Atlas> shareTexture)
    : UiShareTexture(std::move(shareTexture)), m_characterSprite(Area("character_icon")),
      m_characterAbilitySprite(Area("ability_icon")), m_vendingSprite(Area("vending_icon")) {}

void UiBaseTexture::Update() {
    const DataManager& data = *DataManager::Instance();
    const GameData& game = Record(data.GetGameData());
    const CharacterData& characters = Record(data.GetCharacterData());
    const ThemeData& themes = Record(data.GetThemeData());
    const TextureCache& cache = *TextureCache::Instance();
    bool written = false;

    // A negative id stands for a locked place, which has no picture.
    if (game.StartCharacterId != m_selectCharacterId) {
        // Remembered even when negative: going from character 3 to a locked place and back to 3
        // writes the picture again, while staying on the locked place does nothing.
        m_selectCharacterId = game.StartCharacterId;
        if (m_selectCharacterId >= 0) {
            written |= ReplaceTexture(
                m_characterSprite, cache.GetCharacterCache(characters.GetCharacterType(m_selectCharacterId)));
        }
    }
    if (game.SelectCharacterId != m_showCharacterId) {
        m_showCharacterId = game.SelectCharacterId;
        if (m_showCharacterId >= 0) {
            // Abilities 1 and up have pictures 0 and up; the god buff (0) has none.
            const int picture = static_cast<int>(characters.GetCharacterAbilityType(m_showCharacterId)) - 1;
            // Ability type 1 gives picture 0; type 0 gives -1 and is skipped, which leaves the
            // previous ability picture in the area.
            if (picture >= 0 && picture < cache.CacheConfig.AbilityNum) {
                written |= ReplaceTexture(m_characterAbilitySprite, cache.GetAbilityCache(picture));
            }
        }
    }
    // Only the islands with records (not the party island) have a level and machines.
    const int themeId = game.SelectThemeId;
    if (themeId >= 0 && themeId < static_cast<int>(ThemeType::ThemeCount)) {
        const int level = themes.GetCurLevel(static_cast<ThemeType>(themeId));
        // At level 0 nothing is remembered, so the old machine stays in the strip, and returning
        // to its island at the same level writes nothing.
        if (level > 0 && (themeId != m_showThemeId || level != m_showThemeLevel)) {
            m_showThemeId = themeId;
            m_showThemeLevel = level;
            // Levels count from 1 and pictures from 0: island 1 at level 2 gives 2 + 1 * 3 - 1 =
            // 4.
            written |= ReplaceTexture(m_vendingSprite,
                                      cache.GetVendingCache(level + themeId * VendingPicturesPerIsland - 1));
        }
    }
    if (written) {
        Apply();
    }
}
