// The line of the character list under a type with no character found yet, naming the island
// where it is found ("Found on City island"). The character list shows it for such a type
// and hides it (an empty text) otherwise, and sets its character every frame.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class PartScope;
}
class AutoCreateDynamicLabel;

class CharacterStateLabel final : public LanguageChangeListener {
public:
    // `label` is the label's place, with an AutoCreateDynamicLabel of one string slot; the
    // text starts empty.
    explicit CharacterStateLabel(const engine::PartScope& label);

    void Show();
    void Hide();
    // Names the island of character `characterId`; nothing when it is unchanged, or negative
    // while the line is hidden.
    void Update(int characterId);

private:
    void OnLanguageChange() override;
    void SetShowNull(bool showNull);
    void StoreIsland();

    engine::Handle<AutoCreateDynamicLabel> m_characterForenoticeLabel;
    bool m_show = false;
    int m_characterId = -1;
};
