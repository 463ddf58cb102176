// The picture of a locked island's preview: the island ("00") and two of its animals, the
// types of rank 0 ("01") and rank 2 ("02"), written from the texture cache into three
// reserved areas of the preview sprite's atlas. The preview panel redraws it per island.
#pragma once

#include "ui/UiShareTexture.h"

class ThemeForenoticeTexture final : public UiShareTexture {
public:
    // The atlas holds the areas "00", "01" and "02".
    explicit ThemeForenoticeTexture(std::shared_ptr<engine::Atlas> shareTexture);

    // Writes the pictures of island `themeId` (0 to 7; any other id writes nothing).
    void Update(int themeId);

private:
    const engine::SpriteData* m_themeForenoticeSprite;
    const engine::SpriteData* m_character1Sprite;
    const engine::SpriteData* m_character2Sprite;
};
