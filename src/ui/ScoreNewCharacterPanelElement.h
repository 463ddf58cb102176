// One head of the characters found in a run, with the character's name beneath it: the
// score screen shows five of them and the tutorial's first score one. An empty place
// shows a random head in black. It redraws only when its character changes.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;

class ScoreNewCharacterPanelElement final : public LanguageChangeListener {
public:
    // Binds the head (the sprite "Head") and the name (the dynamic label "Name") under the
    // element's place.
    explicit ScoreNewCharacterPanelElement(const engine::PartScope& element);

    // A negative id shows a random black head and no name; a character its head and name.
    void Update(int id);
    int ShowCharacterId() const { return m_showCharacterId; }

private:
    void OnLanguageChange() override;
    void ShowName();

    int m_showCharacterId = -2;
    engine::Handle<engine::Sprite> m_showCharacterIcon;
    engine::Handle<AutoCreateDynamicLabel> m_showCharacterNameLabel;
};
