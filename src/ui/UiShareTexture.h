// The base of the picture compositors: they write cached pictures into reserved sprite
// areas of a shared atlas, so one texture shows the current character, ability, vending
// machine or poster without a texture of its own. Every widget of the atlas sees the writes.
#pragma once

#include "pools/TextureCache.h"

#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Atlas;
struct SpriteData;
} // namespace engine

class UiShareTexture {
public:
    virtual ~UiShareTexture() = default;
    UiShareTexture(const UiShareTexture&) = delete;
    UiShareTexture& operator=(const UiShareTexture&) = delete;

protected:
    // `shareTexture` must not be null.
    explicit UiShareTexture(std::shared_ptr<engine::Atlas> shareTexture);

    // The area of a sprite of the atlas; null (the atlas logs it) when it has none, and
    // writes into a null area are skipped.
    const engine::SpriteData* Area(std::string_view spriteName) const;
    // Writes a cached picture (bottom row first, exactly the area's size) into the area;
    // a picture of another size logs one line and writes nothing. Nothing shows until Apply.
    bool ReplaceTexture(const engine::SpriteData* replaceData, const TextureCache::Pixels& replaceColor);
    // Uploads the writes, once.
    void Apply();

    std::shared_ptr<engine::Atlas> m_shareTexture2D;

private:
    // The colours of the picture being written, kept for the next write.
    std::vector<glm::vec4> m_colors;
};
