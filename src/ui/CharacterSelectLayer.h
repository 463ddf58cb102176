// The character list of the main hub screen (its child "CharacterSelectLayer"), shown while
// the hub views one character: a strip of heads, one per character type (found types first),
// the centred type's name, and for a found type its ability, ability time, level bar and
// level-up button, for a type not found yet the island where it is found. Centring a found
// type selects it. The hub screen builds it and ticks it every frame.
#pragma once

#include "ui/CharacterDetailMessage.h"
#include "ui/CharacterNameLabel.h"
#include "ui/CharacterSelectScrollView.h"
#include "ui/CharacterStateLabel.h"
#include "ui/UiSubLayer.h"

#include <memory>

namespace engine {
class PartScope;
}

class CharacterSelectLayer final : public UiSubLayer {
public:
    // Binds "CharacterNameLabel", "CharacterStateLabel", "CharacterDetailMessage" and
    // "CharacterSelectScroll" under the layer's "Content"; the layer starts hidden.
    explicit CharacterSelectLayer(const engine::PartScope& layer);

    // While shown: ticks the strip, follows the centred type (selecting it when it is found
    // and of another type than the selection) and shows its name, detail or island line.
    void Update() override;
    // When hidden: slides in, centres the selected character's type and updates once.
    void Show(float delayTime) override;
    // When shown: slides out and goes off once out.
    void Hide(float delayTime) override;
    // Scrolls the list to character `characterId` and selects it at once.
    void SelectCharacter(int characterId);

private:
    void PlayTween(bool forward) const;

    int m_showCharacterId = 10;
    bool m_showCharacterFinded = false;
    CharacterNameLabel m_characterNameLabel;
    CharacterStateLabel m_stateLabel;
    CharacterDetailMessage m_detailMessage;
    std::unique_ptr<CharacterSelectScrollView> m_selectScrollView;
};
