// The hub's poster view: a poster preview drawn into the "poster" area of the common
// atlas. The hub's poster screen holds it; it writes only when given a picture.
#pragma once

#include "ui/UiShareTexture.h"

class UiEduPosterTexture final : public UiShareTexture {
public:
    explicit UiEduPosterTexture(std::shared_ptr<engine::Atlas> shareTexture);

    // Writes the picture (the area's size, bottom row first) and applies the texture.
    void ReplaceTexture(const TextureCache::Pixels& replaceColor);

private:
    const engine::SpriteData* m_posterViewSprite;
};
