// A party contestant as the party panels show it: its head ("Head", the head of its type)
// and its name ("Name", a dynamic label) for a character id, the name re-stored when the
// language refreshes. The bet rows, the result rows and the score panel use one each.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;

class PartyCharacterLook final : public LanguageChangeListener {
public:
    // `head` and `name` are the paths of the head sprite and the name label under `row`.
    PartyCharacterLook(const engine::PartScope& row, const char* head, const char* name);

    // Shows character `id` when it is another one; a negative id changes nothing.
    // Whether it changed.
    bool Show(int id);

private:
    void OnLanguageChange() override;
    void StoreName();

    engine::Handle<engine::Sprite> m_head;
    engine::Handle<AutoCreateDynamicLabel> m_name;
    int m_showCharacterId = -1;
};
