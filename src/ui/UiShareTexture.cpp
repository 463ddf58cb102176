/*
 * Converts cached pictures into float colours and writes them into one sprite's rectangle of a
 * shared atlas. A subclass looks up its area, writes into it and then calls Apply.
 */
#include "ui/UiShareTexture.h"

#include "engine/widgets/Atlas.h"

#include <stdexcept>

UiShareTexture::UiShareTexture(std::shared_ptr<engine::Atlas> shareTexture)
    : m_shareTexture2D(std::move(shareTexture)) {
    if (!m_shareTexture2D) {
        throw std::invalid_argument("a picture compositor needs an atlas");
    }
}

const engine::SpriteData* UiShareTexture::Area(std::string_view spriteName) const {
    return m_shareTexture2D->FindSprite(spriteName);
}

bool UiShareTexture::ReplaceTexture(const engine::SpriteData* replaceData,
                                    const TextureCache::Pixels& replaceColor) {
    if (!replaceData) {
        return false;
    }
    // Four channel values make one pixel, so 400 values become 100 colours. The vector keeps its
    // capacity, so a picture no larger than an earlier one allocates nothing.
    m_colors.resize(replaceColor.size() / 4);
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        m_colors[i] = glm::vec4(replaceColor[4 * i], replaceColor[4 * i + 1], replaceColor[4 * i + 2],
                                replaceColor[4 * i + 3]) /
                      255.0f;
    }
    return m_shareTexture2D->WriteArea(replaceData->X, replaceData->Y, replaceData->Width,
                                       replaceData->Height, m_colors);
}

void UiShareTexture::Apply() {
    m_shareTexture2D->Apply();
}
