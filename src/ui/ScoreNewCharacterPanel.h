// The row of the characters found in the run on the score screen: five places over the
// panel's first five children (its rows), filled in the order found; later finds are not shown.
#pragma once

#include "ui/ScoreNewCharacterPanelElement.h"

#include <memory>
#include <vector>

namespace engine {
class PartScope;
}

class ScoreNewCharacterPanel {
public:
    static constexpr int ElementCount = 5;

    // Binds the five places under the panel's place.
    explicit ScoreNewCharacterPanel(const engine::PartScope& panel);

    // Place i shows the i-th character found in this run, or stays empty.
    void Update();

    const ScoreNewCharacterPanelElement& Element(int index) const {
        return *m_saveElementList.at(static_cast<std::size_t>(index));
    }

private:
    std::vector<std::unique_ptr<ScoreNewCharacterPanelElement>> m_saveElementList;
};
