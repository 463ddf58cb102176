/*
 * Draws one head and name for a character id, and remembers that id so that a repeated call
 * returns at once. A language change redraws the name alone, from the remembered id.
 */
#include "ui/ScoreNewCharacterPanelElement.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/time/Random.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/Util.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

namespace {

// The heads an empty place may show.
constexpr int EmptyHeadTypes = 40;

} // namespace

ScoreNewCharacterPanelElement::ScoreNewCharacterPanelElement(const engine::PartScope& element)
    : m_showCharacterIcon(element.Require<engine::Sprite>("Head")),
      m_showCharacterNameLabel(buttonparts::DynamicLabel(element, "Name")) {}

void ScoreNewCharacterPanelElement::Update(int id) {
    // The remembered id starts at -2, so the first call draws even for -1. Further calls with -1
    // stop here, which keeps the random head from changing on every tick.
    if (id == m_showCharacterId) {
        return;
    }
    m_showCharacterId = id;
    engine::Sprite* icon = m_showCharacterIcon.Get();
    if (id < 0) {
        if (icon) {
            icon->SetSpriteName(Util::GetCharacterHeadName(engine::Random::Get().Range(0, EmptyHeadTypes)));
            icon->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        }
        if (AutoCreateDynamicLabel* name = m_showCharacterNameLabel.Get()) {
            name->AutoCreateUiLabel().UpdateDynamicLabel(0, std::string_view());
            name->AutoCreateUiLabel().Update();
        }
        return;
    }
    if (icon) {
        icon->SetSpriteName(
            Util::GetCharacterHeadName(DataManager::Instance()->GetCharacterData()->GetCharacterType(id)));
        // White undoes the black left on the same sprite by an earlier empty state.
        icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    ShowName();
}

void ScoreNewCharacterPanelElement::ShowName() {
    AutoCreateDynamicLabel* name = m_showCharacterNameLabel.Get();
    if (!name) {
        return;
    }
    UiDynamicLabel& label = name->AutoCreateUiLabel();
    if (m_showCharacterId < 0) {
        label.UpdateDynamicLabel(0, UiStaticLabelTextType::CharacterUnlock);
    } else {
        // The name is looked up at each call rather than kept, so that a language change gets the
        // text of the bank current at that moment.
        label.UpdateDynamicLabel(
            0, LocalizationManager::Instance()->CurTextBank().GetCharacterName(m_showCharacterId));
    }
    label.Update();
}

// The font follows from the label's own refresh, which comes after.
void ScoreNewCharacterPanelElement::OnLanguageChange() {
    ShowName();
}
