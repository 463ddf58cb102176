/*
 * Copies three cached pictures into named areas of an atlas shared with the preview sprite. The
 * areas are looked up once at construction, and each Update replaces all three before a single
 * Apply.
 */
#include "ui/ThemeForenoticeTexture.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "frame/types/ThemeType.h"

namespace {

// The animals shown beside the island: its first type and its third.
constexpr int FirstShownRank = 0;
constexpr int SecondShownRank = 2;

} // namespace

// The pointer is moved into the base, which is built before the members, so the Area lookups can
// already use it; the parameter itself is empty by then.
ThemeForenoticeTexture::ThemeForenoticeTexture(std::shared_ptr<engine::Atlas> shareTexture)
    : UiShareTexture(std::move(shareTexture)), m_themeForenoticeSprite(Area("00")),
      m_character1Sprite(Area("01")), m_character2Sprite(Area("02")) {}

void ThemeForenoticeTexture::Update(int themeId) {
    // The id is used as a cache key and as a ThemeType, so anything outside 0 to ThemeCount - 1
    // leaves the previous pictures in place.
    if (themeId < 0 || themeId >= static_cast<int>(ThemeType::ThemeCount)) {
        return;
    }
    const TextureCache& cache = *TextureCache::Instance();
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    const auto theme = static_cast<ThemeType>(themeId);
    ReplaceTexture(m_themeForenoticeSprite, cache.GetThemeForenoticeCache(themeId));
    ReplaceTexture(m_character1Sprite,
                   cache.GetCharacterCache(characters.GetCharacterTypeInTheme(theme, FirstShownRank)));
    ReplaceTexture(m_character2Sprite,
                   cache.GetCharacterCache(characters.GetCharacterTypeInTheme(theme, SecondShownRank)));
    Apply();
}
