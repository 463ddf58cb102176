/*
 * Draws one head from the shared character data, remembering the type, found state, level and
 * selection it last drew. The order of steps in Update matters: a change of found state puts the
 * remembered selection back to -1, which makes the last step of the same call redraw the frame and
 * decorations through ShowSelected.
 */
#include "ui/CharacterSelectScrollViewItem.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/GlobalColorConst.h"
#include "frame/GlobalStringConst.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

using buttonparts::SetShown;

namespace {

void SetHead(const engine::Handle<engine::Sprite>& head, const std::string& name) {
    if (engine::Sprite* sprite = head.Get()) {
        sprite->SetSpriteName(name);
    }
}

void SetTint(const engine::Handle<engine::Sprite>& head, const glm::vec4& color) {
    if (engine::Sprite* sprite = head.Get()) {
        sprite->SetColor(color);
    }
}

void SetSpriteShown(const engine::Handle<engine::Sprite>& sprite, bool shown) {
    if (engine::Sprite* live = sprite.Get()) {
        live->GetGameObject()->SetActive(shown);
    }
}

} // namespace

CharacterSelectScrollViewItem::CharacterSelectScrollViewItem(const engine::PartScope& item)
    : m_unlockObj(item.Require<engine::GameObject>("Unlocked")),
      m_lockObj(item.Require<engine::GameObject>("Locked")),
      m_headSprite(item.Require<engine::Sprite>("Head")),
      m_selectedObj(item.Require<engine::GameObject>("SelectedFrame")),
      m_headSelectedSprite(item.Require<engine::Sprite>("SelectedHead")),
      m_levelLabel(buttonparts::DynamicLabel(item, "Unlocked/LevelLabel")) {
    // This state lasts until the first update with a type of 0 or more, whose ShowSelected sets
    // both objects again.
    SetShown(m_unlockObj, true);
    SetShown(m_lockObj, false);
}

void CharacterSelectScrollViewItem::Update(int showCharacterTypeId, int listId) {
    if (showCharacterTypeId < 0) {
        return;
    }
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    if (showCharacterTypeId != m_showCharacterTypeId) {
        m_showCharacterTypeId = showCharacterTypeId;
        const std::string& head = GlobalStringConst::CharacterHeadIconNameDic.at(showCharacterTypeId);
        SetHead(m_headSprite, head);
        SetHead(m_headSelectedSprite, head);
    }
    const bool unlocked = characters.IsCharacterTypeUnlock(showCharacterTypeId);
    // The found flag starts as true, so comparing it alone would skip the first tint of an
    // unlocked type. The selection still being -1 forces that first pass.
    if (unlocked != m_showCharacterFinded || m_shownSelected < 0) {
        m_showCharacterFinded = unlocked;
        const glm::vec4& tint = unlocked ? GlobalColorConst::OriColor : GlobalColorConst::LockColor;
        SetTint(m_headSprite, tint);
        SetTint(m_headSelectedSprite, tint);
        // The decorations follow the found state.
        m_shownSelected = -1;
    }
    // A locked type keeps its last level untouched, since the object that holds the level label is
    // hidden then.
    if (unlocked) {
        const int level =
            characters.GetCharacterLevel(characters.GetUnlockCharacterBelongType(showCharacterTypeId));
        if (level != m_showLevel) {
            m_showLevel = level;
            buttonparts::ShowValue(m_levelLabel, level);
        }
    }
    const int selectedId = DataManager::Instance()->GetGameData()->SelectCharacterId;
    // The selection is matched by list position, and the order is looked up only once the id is
    // known to be listed.
    const bool selected =
        characters.IsCharacterListed(selectedId) && listId == characters.GetCharacterRealOrder(selectedId);
    if (static_cast<int>(selected) != m_shownSelected) {
        ShowSelected(selected);
    }
}

void CharacterSelectScrollViewItem::ShowSelected(bool selected) {
    m_shownSelected = selected ? 1 : 0;
    SetShown(m_selectedObj, selected);
    // The two heads swap places, with one of them active at a time. Both were given the same
    // picture and tint in Update, so the swap needs no other redraw.
    SetSpriteShown(m_headSprite, !selected);
    SetSpriteShown(m_headSelectedSprite, selected);
    // Unselected, both decorations are off whatever the found state. Selected, the found state
    // picks one: the unlocked object when found, the lock when not.
    SetShown(m_unlockObj, selected && m_showCharacterFinded);
    SetShown(m_lockObj, selected && !m_showCharacterFinded);
}
