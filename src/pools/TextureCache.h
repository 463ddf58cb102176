// The pictures the screens compose into shared atlases, loaded once at start-up so no
// screen waits on a picture: start-up step 2 calls FirstInit once a frame until it
// reports done. The ability panel, the compositing widgets and the island screens read it.
#pragma once

#include "frame/observers/PersistentSingleton.h"
#include "pools/TextureCacheConfig.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class FieldReader;
class Texture;
} // namespace engine

class TextureCache final : public PersistentSingleton<TextureCache> {
public:
    // Four bytes (r, g, b, a) a pixel, rows from the bottom, as the texture holds them.
    using Pixels = std::vector<std::uint8_t>;

    TextureCacheConfig CacheConfig;

    void Load(const engine::FieldReader& fields);

    // One loading step: a group's first call starts it without loading, each later call
    // loads its next picture. Groups go theme textures, forenotices, characters, vending
    // machines, abilities, share pictures. True once all are loaded, and ever after.
    bool FirstInit();

    // Readers use these after start-up; an index outside a group throws std::out_of_range.
    const std::shared_ptr<engine::Texture>& GetThemeTextureCache(int index) const;
    const std::shared_ptr<engine::Texture>& GetAbilityTextureCache(int index) const;
    const Pixels& GetCharacterCache(int index) const;
    const Pixels& GetVendingCache(int index) const;
    const Pixels& GetAbilityCache(int index) const;
    const Pixels& GetThemeForenoticeCache(int index) const;
    // The share code picture.
    const Pixels& GetUrl() const;
    // The logo of the text bank's language: its own for simplified Chinese (id 1).
    const Pixels& GetLogo(int languageId) const;

    // Loads the poster of this index and its preview.
    void InitPosterCache(int index);
    const std::shared_ptr<engine::Texture>& GetPoster() const { return m_poster; }
    const Pixels& GetPosterViewCache() const { return m_posterView; }

private:
    // One group: its folder, its count and the lists it fills (either may be null).
    struct Group {
        std::string_view Field;
        const std::string& Path;
        int Count;
        std::vector<std::shared_ptr<engine::Texture>>* Textures;
        std::vector<Pixels>* PixelLists;
    };

    Group CurrentGroup();
    void StartGroup(const Group& group);
    // The picture, or a placeholder (with a log line) when it is missing.
    std::shared_ptr<engine::Texture> Picture(std::string_view field, const std::string& path, int index);

    // Counted down from 6 (theme textures) to 0 (done); set at construction so that a
    // cache made on first use and started a frame later keeps its progress.
    int m_initStep = 6;
    // Pictures still to load in the current group; 0 when it is not started.
    int m_subStep = 0;
    // The size of the group's last loaded picture, which a placeholder takes.
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;

    std::vector<std::shared_ptr<engine::Texture>> m_themeTextureCacheList;
    std::vector<Pixels> m_themeForenoticeCacheList;
    std::vector<Pixels> m_characterCacheList;
    std::vector<Pixels> m_vendingCacheList;
    std::vector<std::shared_ptr<engine::Texture>> m_abilityTextureCacheList;
    std::vector<Pixels> m_abilityCacheList;
    // 0: share code; 1: logo; 2: logo for simplified Chinese.
    std::vector<Pixels> m_shareCacheList;
    std::shared_ptr<engine::Texture> m_poster;
    Pixels m_posterView;
};
