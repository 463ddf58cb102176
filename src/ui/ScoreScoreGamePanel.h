// The score screen's row asking for a rating: this version of the game never offers it,
// so the row stays hidden.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class ScoreScoreGamePanel {
public:
    // The row starts hidden.
    explicit ScoreScoreGamePanel(engine::GameObject& row);
    // Hides the row should it ever show.
    void Update();

private:
    engine::Handle<engine::GameObject> m_baseObject;
    bool m_show = false;
};
