// One head of the character list: the type's head in colour when some character of it is
// found, a black shape when none is, the type's level under a found head, and for the
// selected character's type a frame and a bigger head. The character list ticks every item
// each frame; an item redraws only what changed.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;

class CharacterSelectScrollViewItem {
public:
    // Binds the item's children "Head", "Unlocked" (its "LevelLabel"), "Locked",
    // "SelectedFrame" and "SelectedHead"; the unlocked decoration shown, the lock hidden.
    explicit CharacterSelectScrollViewItem(const engine::PartScope& item);

    // Shows type `showCharacterTypeId` at list position `listId`; nothing for a negative type.
    void Update(int showCharacterTypeId, int listId);

private:
    void ShowSelected(bool selected);

    int m_showCharacterTypeId = -1;
    bool m_showCharacterFinded = true;
    int m_showLevel = -1;
    engine::Handle<engine::GameObject> m_unlockObj;
    engine::Handle<engine::GameObject> m_lockObj;
    engine::Handle<engine::Sprite> m_headSprite;
    engine::Handle<engine::GameObject> m_selectedObj;
    engine::Handle<engine::Sprite> m_headSelectedSprite;
    engine::Handle<AutoCreateDynamicLabel> m_levelLabel;
    // Whether the last update drew the item as selected; unknown before the first.
    int m_shownSelected = -1;
};
