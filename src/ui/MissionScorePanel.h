// The missions scored in the run, on the score screen: one MissionScoreItem per mission
// slot over the rows of the panel, row i showing the i-th scored mission.
#pragma once

#include "ui/MissionScoreItem.h"

#include <memory>
#include <vector>

namespace engine {
class PartScope;
}

class MissionScorePanel {
public:
    // Binds a row over each of the panel's first MaxActivityNumber children.
    explicit MissionScorePanel(const engine::PartScope& panel);

    void Update();

    const MissionScoreItem& Item(int index) const { return *m_items.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::unique_ptr<MissionScoreItem>> m_items;
};
