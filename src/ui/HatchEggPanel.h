// The egg-hatching panel of the island list ("HatchEgg"): the egg's countdown on a bar, the
// hatch-now button with its price, and the card of the hatched animal with its collect
// button. The island list screen builds it, ticks it and keeps it hidden; only a shown
// panel draws anything, and then only what changed.
#pragma once

#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class PartScope;
class Sprite;
class Tweener;
} // namespace engine
class AutoCreateDynamicLabel;
class UiButtonEvent;

class HatchEggPanel {
public:
    explicit HatchEggPanel(const engine::PartScope& panel);

    void Update();
    void Show();
    void Hide();

private:
    void UpdateTime(std::int64_t remaining);
    void UpdateCost(int cost);
    void UpdateCharacter(int characterId);

    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::Tweener> m_tweener;
    engine::Handle<engine::Sprite> m_statusSprite;
    engine::Handle<engine::GameObject> m_characterCard;
    engine::Handle<engine::Sprite> m_characterIcon;
    engine::Handle<AutoCreateDynamicLabel> m_characterName;
    engine::Handle<engine::Sprite> m_progressSprite;
    engine::Handle<AutoCreateDynamicLabel> m_timeLabel;
    engine::Handle<engine::GameObject> m_noEggLabel;
    engine::Handle<engine::GameObject> m_completeLabel;
    engine::Handle<engine::GameObject> m_hatchButtonObj;
    engine::Handle<engine::Button> m_hatchButton;
    engine::Handle<UiButtonEvent> m_hatchButtonEvent;
    engine::Handle<AutoCreateDynamicLabel> m_hatchCostLabel;
    engine::Handle<engine::GameObject> m_getCharacterButton;
    bool m_show = false;
    bool m_showFullEgg = false;
    bool m_showCharacterCard = false;
    bool m_hatchButtonEnable = false;
    int m_ungetCharacterId = 20;
    int m_hatchCost = 0;
    // The whole seconds the time label shows, -1 before any.
    std::int64_t m_shownSeconds = -1;
    float m_curFill = 0.0f;
    float m_targetFill = 0.0f;
};
