/*
 * Shows a character on the share poster by writing its cached picture into the atlas and choosing
 * the icon sprite by its id.
 */
#include "ui/UiPosterTexture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

UiPosterTexture::UiPosterTexture(std::shared_ptr<engine::Atlas> shareTexture, engine::Sprite* iconSprite)
    : UiShareTexture(std::move(shareTexture)), m_iconSprite(iconSprite), m_screenSprite(Area("000")) {}

void UiPosterTexture::ReplaceTexture(int characterId) {
    UiShareTexture::ReplaceTexture(m_screenSprite, TextureCache::Instance()->GetCharacterCache(characterId));
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), characterId).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    std::array<char, 16> name{'0', '0', '0'};
    // For id 7, length is 1 and pad 2, so the digit replaces the third zero; for 1234, pad is 0
    // and the digits cover all three.
    const std::size_t pad = length < 3 ? 3 - length : 0;
    std::copy(digits.data(), end, name.data() + pad);
    m_iconSprite->SetSpriteName(std::string_view(name.data(), pad + length));
    Apply();
}
