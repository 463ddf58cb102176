// The share pause's poster: the caught character's picture drawn into the "000" area of
// the share atlas and its head icon named by its type. The share flow calls ReplaceTexture
// with the character type id.
#pragma once

#include "engine/core/Handle.h"
#include "engine/widgets/Sprite.h"
#include "ui/UiShareTexture.h"

class UiPosterTexture final : public UiShareTexture {
public:
    // `iconSprite` is the sprite widget of the head icon.
    UiPosterTexture(std::shared_ptr<engine::Atlas> shareTexture, engine::Sprite* iconSprite);

    // The cached picture of the type into "000", the icon's name the id padded to three
    // digits ("007"), then the texture applied.
    void ReplaceTexture(int characterId);

private:
    engine::Handle<engine::Sprite> m_iconSprite;
    const engine::SpriteData* m_screenSprite;
};
