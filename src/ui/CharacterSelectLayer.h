// The island list of the main hub screen (its child "CharacterSelectLayer"), shown while the
// hub views one island: the list of the eight islands, the centred island's name, its
// characters still to find, and a preview of a locked island. The hub screen builds it.
#pragma once

#include "ui/UiSubLayer.h"

namespace engine {
class PartScope;
}

class CharacterSelectLayer final : public UiSubLayer {
public:
    explicit CharacterSelectLayer(const engine::PartScope& layer);

    void Update() override;
    void Show(float delayTime) override;
    void Hide(float delayTime) override;
    // Scrolls the list to character `characterId` and selects it at once.
    void SelectCharacter(int characterId);
};
