/*
 * Loads picture groups one small step at a time and keeps them as textures, as raw pixels or as
 * both. FirstInit is driven by two countdowns: m_initStep picks the group through CurrentGroup,
 * and m_subStep counts the pictures left in it. StartGroup empties the group's lists, then Picture
 * fetches one picture per call, falling back to a placeholder so that list positions keep matching
 * picture indices. Load has to run before the first step, because the counts come from
 * CacheConfig. Posters stay outside this sequence and load on request.
 */
#include "pools/TextureCache.h"

#include "engine/assets/FieldReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "frame/Util.h"

#include <stdexcept>
#include <string>

namespace {

// The side of a placeholder that stands in for a group's first picture.
constexpr int PlaceholderSide = 8;
// Opaque magenta, plain to see on any screen.
constexpr std::uint8_t PlaceholderColour[4] = {255, 0, 255, 255};

} // namespace

void TextureCache::Load(const engine::FieldReader& fields) {
    CacheConfig.Load(fields.Child("CacheConfig"));
}

bool TextureCache::FirstInit() {
    if (m_initStep <= 0) {
        return true;
    }
    const Group group = CurrentGroup();
    if (m_subStep == 0) {
        StartGroup(group);
        return false;
    }
    // Count minus the pictures left gives the index in rising order: with Count 3, m_subStep runs
    // 3, 2, 1 and the index 0, 1, 2. Such a group takes four calls, one to start and three to
    // load.
    const std::shared_ptr<engine::Texture> picture =
        Picture(group.Field, group.Path, group.Count - m_subStep);
    if (group.Textures != nullptr) {
        group.Textures->push_back(picture);
    }
    if (group.PixelLists != nullptr) {
        group.PixelLists->push_back(Util::CacheTextureColor(*picture));
    }
    if (--m_subStep == 0) {
        --m_initStep;
    }
    return false;
}

TextureCache::Group TextureCache::CurrentGroup() {
    const TextureCacheConfig& c = CacheConfig;
    switch (m_initStep) {
    case 6:
        return {"ThemePath", c.ThemePath, c.ThemePathNum, &m_themeTextureCacheList, nullptr};
    case 5:
        return {"ThemeFornoticePath", c.ThemeFornoticePath, c.ThemeFornoticeNum, nullptr,
                &m_themeForenoticeCacheList};
    case 4:
        return {"CharacterPath", c.CharacterPath, c.CharacterNum, nullptr, &m_characterCacheList};
    case 3:
        return {"VendingPath", c.VendingPath, c.VendingNum, nullptr, &m_vendingCacheList};
    case 2:
        return {"AbilityPath", c.AbilityPath, c.AbilityNum, &m_abilityTextureCacheList, &m_abilityCacheList};
    default:
        return {"SharePath", c.SharePath, c.ShareNum, nullptr, &m_shareCacheList};
    }
}

void TextureCache::StartGroup(const Group& group) {
    const std::size_t count = group.Count > 0 ? static_cast<std::size_t>(group.Count) : 0;
    if (group.Textures != nullptr) {
        *group.Textures = {};
        group.Textures->reserve(count);
    }
    if (group.PixelLists != nullptr) {
        *group.PixelLists = {};
        group.PixelLists->reserve(count);
    }
    // Forgets the previous group's size, so a placeholder for a missing first picture takes the
    // default side instead.
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    m_subStep = static_cast<int>(count);
    // A cache made on first use has no record: its groups are empty and end at once.
    if (m_subStep == 0) {
        --m_initStep;
    }
}

std::shared_ptr<engine::Texture> TextureCache::Picture(std::string_view field, const std::string& path,
                                                       int index) {
    if (std::shared_ptr<engine::Texture> picture = Util::CacheTexture(path, index)) {
        m_pictureWidth = picture->Width();
        m_pictureHeight = picture->Height();
        return picture;
    }
    engine::Log::Warning(CacheConfig.Source + ": " + std::string(field) + " picture '" + path + "/" +
                         std::to_string(index) + "' is missing; a placeholder stands in");
    // A placeholder leaves the remembered size alone, so after a 64 by 32 picture two missing ones
    // in a row both become 64 by 32.
    const bool sized = m_pictureWidth > 0 && m_pictureHeight > 0;
    auto placeholder = std::make_shared<engine::Texture>(sized ? m_pictureWidth : PlaceholderSide,
                                                         sized ? m_pictureHeight : PlaceholderSide);
    std::vector<std::uint8_t>& pixels = placeholder->Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = PlaceholderColour[i % 4];
    }
    return placeholder;
}

const std::shared_ptr<engine::Texture>& TextureCache::GetThemeTextureCache(int index) const {
    // A negative index becomes a huge unsigned value in the cast, so at() rejects it too; the
    // other indexed getters rely on the same.
    return m_themeTextureCacheList.at(static_cast<std::size_t>(index));
}

const std::shared_ptr<engine::Texture>& TextureCache::GetAbilityTextureCache(int index) const {
    return m_abilityTextureCacheList.at(static_cast<std::size_t>(index));
}

const TextureCache::Pixels& TextureCache::GetCharacterCache(int index) const {
    return m_characterCacheList.at(static_cast<std::size_t>(index));
}

const TextureCache::Pixels& TextureCache::GetVendingCache(int index) const {
    return m_vendingCacheList.at(static_cast<std::size_t>(index));
}

const TextureCache::Pixels& TextureCache::GetAbilityCache(int index) const {
    return m_abilityCacheList.at(static_cast<std::size_t>(index));
}

const TextureCache::Pixels& TextureCache::GetThemeForenoticeCache(int index) const {
    return m_themeForenoticeCacheList.at(static_cast<std::size_t>(index));
}

const TextureCache::Pixels& TextureCache::GetUrl() const {
    return m_shareCacheList.at(0);
}

const TextureCache::Pixels& TextureCache::GetLogo(int languageId) const {
    // Language 1 needs a third share picture: with ShareNum 2, entry 2 does not exist and at()
    // throws.
    return m_shareCacheList.at(languageId == 1 ? 2 : 1);
}

void TextureCache::InitPosterCache(int index) {
    // The index has to exist in both groups: with PosterNum 5 and PosterViewNum 3, index 3 is
    // refused before anything changes.
    if (index < 0 || index >= CacheConfig.PosterNum || index >= CacheConfig.PosterViewNum) {
        throw std::out_of_range("poster index " + std::to_string(index));
    }
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    m_poster = Picture("PosterPath", CacheConfig.PosterPath, index);
    // The size of a loaded poster is still held here, so a missing preview gets a placeholder as
    // large as the poster.
    m_posterView = Util::CacheTextureColor(*Picture("PosterViewPath", CacheConfig.PosterViewPath, index));
}
