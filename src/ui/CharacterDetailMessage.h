// The detail of a found character type in the character list: its ability's name and what it
// does, the ability bar with the ability's seconds, and the level-up button with its price.
// The character list shows it for a found type, hides it otherwise, and ticks it every frame.
#pragma once

#include "engine/core/Handle.h"
#include "ui/CharacterAbilityProcess.h"
#include "ui/LanguageChangeListener.h"
#include "ui/LevelUpButton.h"

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class CharacterDetailMessage final : public LanguageChangeListener {
public:
    // The seconds every ability lasts before its type's bonus.
    static constexpr float BaseAbilitySeconds = 2.0f;

    // Binds "CharacterLevelUpButton", "AbilityProgress", "AbilityNameLabel" and
    // "AbilityDiscribeLabel" under the block; the block starts hidden.
    explicit CharacterDetailMessage(const engine::PartScope& detail);

    void Show();
    void Hide();
    // While shown: the ability texts when the character changed, the button and the bar.
    void Update(int showCharacterId);

private:
    void OnLanguageChange() override;
    void StoreAbility();
    void SetActive(bool active);

    engine::Handle<engine::GameObject> m_baseObject;
    bool m_show = false;
    int m_showCharacterId = -1;
    LevelUpButton m_levelUpButton;
    CharacterAbilityProcess m_abilityProcess;
    engine::Handle<AutoCreateDynamicLabel> m_abilityNameLabel;
    engine::Handle<AutoCreateDynamicLabel> m_abilityDescribeLabel;
};
