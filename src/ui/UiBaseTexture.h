// The main hub screen's icon strip: the start character's picture, the selected
// character's ability and the selected island's vending machine, drawn into three areas of
// the common atlas. The screen calls Update every frame; it redraws only what changed.
#pragma once

#include "ui/UiShareTexture.h"

class UiBaseTexture final : public UiShareTexture {
public:
    // The atlas holds the areas "character_icon", "ability_icon" and "vending_icon".
    explicit UiBaseTexture(std::shared_ptr<engine::Atlas> shareTexture);

    // Reads the game-flag, character and island records (which must exist) and writes the
    // pictures whose subject changed; applies the texture once when anything was written.
    void Update();

private:
    int m_selectCharacterId = -1;
    int m_showCharacterId = -1;
    int m_showThemeId = -1;
    int m_showThemeLevel = -1;
    const engine::SpriteData* m_characterSprite;
    const engine::SpriteData* m_characterAbilitySprite;
    const engine::SpriteData* m_vendingSprite;
};
