/*
 * Finds its atlas area once, when built, so a later replacement only has to write and upload the
 * picture.
 */
#include "ui/UiEduPosterTexture.h"

UiEduPosterTexture::UiEduPosterTexture(std::shared_ptr<engine::Atlas> shareTexture)
    : UiShareTexture(std::move(shareTexture)), m_posterViewSprite(Area("poster")) {}

void UiEduPosterTexture::ReplaceTexture(const TextureCache::Pixels& replaceColor) {
    UiShareTexture::ReplaceTexture(m_posterViewSprite, replaceColor);
    Apply();
}
