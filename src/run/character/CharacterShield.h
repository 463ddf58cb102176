// The shield icons over a free animal, one per hit it can still take. The character
// element shows them while its unfound animal runs under its AI and keeps their count in
// step with the AI's craze level.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}

class CharacterShield {
public:
    // The icons are the children of `shieldParent`; the parent starts hidden. A model
    // without it (null) shows nothing.
    explicit CharacterShield(engine::GameObject* shieldParent);

    void Show();
    void Hide();
    void UpdateShowShieldNumber(int curShowNumber);

private:
    engine::GameObject* m_shieldParent;
    std::vector<engine::GameObject*> m_shieldList;
    int m_showShieldNumber = 0;
    bool m_show = false;
};
