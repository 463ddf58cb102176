// The name of the character type the character list has centred ("???" for a place with no
// character): slot 0 of its dynamic label. The character list sets it every frame; it
// re-texts only when the character changes or the language does.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class PartScope;
}
class AutoCreateDynamicLabel;

class CharacterNameLabel final : public LanguageChangeListener {
public:
    // `label` is the label's place, with an AutoCreateDynamicLabel of one string slot.
    explicit CharacterNameLabel(const engine::PartScope& label);

    void Update(int characterId);

private:
    void OnLanguageChange() override;
    void StoreName();

    engine::Handle<AutoCreateDynamicLabel> m_label;
    int m_characterId = -1;
};
