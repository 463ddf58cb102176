/*
 * Drives the character list: each tick turns the order centred in the scroll strip into a
 * character id and hands it to the name, state and detail parts. The choice is shared through
 * GameData::SelectCharacterId, which Update may overwrite with the centred character. Show
 * therefore centres the strip on the selection before its closing Update. Show and Hide play one
 * tween forwards or backwards, and its finish callback reads m_show to decide whether to switch
 * the object off.
 */
#include "ui/CharacterSelectLayer.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"

namespace {

// The character the list names before it first shows.
constexpr int FirstShownCharacter = 10;

CharacterData& Characters() {
    return *DataManager::Instance()->GetCharacterData();
}

bool IsFound(int characterId) {
    // The listed test comes first, so an id outside the list never reaches IsCharacterFinded.
    const CharacterData& characters = Characters();
    return characters.IsCharacterListed(characterId) && characters.IsCharacterFinded(characterId);
}

} // namespace

CharacterSelectLayer::CharacterSelectLayer(const engine::PartScope& layer)
    : UiSubLayer(layer.Require<engine::Transform>("")), m_showCharacterId(FirstShownCharacter),
      m_showCharacterFinded(IsFound(FirstShownCharacter)),
      m_characterNameLabel(layer.At("Content/CharacterNameLabel")),
      m_stateLabel(layer.At("Content/CharacterStateLabel")),
      m_detailMessage(layer.At("Content/CharacterDetailMessage")),
      m_selectScrollView(
          std::make_unique<CharacterSelectScrollView>(layer.At("Content/CharacterSelectScroll"))) {
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
    // Off once slid out, so that a hidden list takes no touch.
    if (!m_tweenArray.empty()) {
        if (engine::Tweener* tween = m_tweenArray.front().Get()) {
            // Testing m_show leaves the layer on after a slide-in, and when Show is called again
            // during a slide-out. The callback holds this, so the layer must stay at its address
            // while the tween can still finish.
            tween->AddOnFinished([this] {
                if (!m_show) {
                    if (engine::GameObject* object = GetGameObject()) {
                        object->SetActive(false);
                    }
                }
            });
        }
    }
}

void CharacterSelectLayer::Update() {
    if (!m_show) {
        return;
    }
    m_selectScrollView->Update();
    CharacterData& characters = Characters();
    const int order = m_selectScrollView->GetCurTargetOrder();
    int id = characters.GetUnlockCharacterIdByRealOrderId(order);
    GameData& game = *DataManager::Instance()->GetGameData();
    // A negative id means no unlocked character at this place; the first one there is shown
    // instead and the selection stays.
    if (id < 0) {
        id = characters.GetFirstCharacterIdByRealOrderId(order);
    } else if (!characters.IsCharacterListed(game.SelectCharacterId) ||
               characters.GetCharacterType(id) != characters.GetCharacterType(game.SelectCharacterId)) {
        // Reached only when the selection is unlisted or of another type, so centring the selected
        // character's own type does not swap it for another character of that type.
        game.SelectCharacterId = id;
    }
    m_showCharacterId = id;
    m_showCharacterFinded = characters.IsCharacterFinded(id);
    m_characterNameLabel.Update(id);
    if (m_showCharacterFinded) {
        m_stateLabel.Hide();
        m_detailMessage.Show();
    } else {
        m_stateLabel.Show();
        m_detailMessage.Hide();
    }
    m_stateLabel.Update(id);
    // Comes after the switch above, since the detail ignores Update while hidden.
    m_detailMessage.Update(id);
}

void CharacterSelectLayer::PlayTween(bool forward) const {
    if (!m_tweenArray.empty()) {
        if (engine::Tweener* tween = m_tweenArray.front().Get()) {
            tween->Play(forward);
        }
    }
}

void CharacterSelectLayer::Show(float /*delayTime*/) {
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
    PlayTween(true);
    m_selectScrollView->Reset();
    const GameData& game = *DataManager::Instance()->GetGameData();
    // An unlisted selection has no place to scroll to, so the strip stays where Reset left it.
    if (Characters().IsCharacterListed(game.SelectCharacterId)) {
        m_selectScrollView->Goto(Characters().GetCharacterRealOrder(game.SelectCharacterId));
    }
    // Needs m_show already set; it fills the parts without waiting for the next tick.
    Update();
}

void CharacterSelectLayer::Hide(float /*delayTime*/) {
    if (!m_show) {
        return;
    }
    // Cleared before the tween plays, so that the finish callback finds it false and switches the
    // object off.
    m_show = false;
    PlayTween(false);
}

void CharacterSelectLayer::SelectCharacter(int characterId) {
    m_selectScrollView->Goto(Characters().GetCharacterRealOrder(characterId));
    // Stored here because Update does nothing while hidden, and while shown it would pick the
    // unlocked character of the type, which may be another id.
    DataManager::Instance()->GetGameData()->SelectCharacterId = characterId;
}
