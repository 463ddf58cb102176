// The missions scored in the run, on the score screen: one MissionScoreItem per mission
// slot over the panel's children, row i showing the i-th scored mission.
#pragma once

#include "ui/MissionScoreItem.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

class MissionScorePanel {
public:
    // One row over each of the first MaxActivityNumber children; fewer children log.
    explicit MissionScorePanel(engine::GameObject& panel);

    void Update();

    const MissionScoreItem& Item(int index) const { return *m_items.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::unique_ptr<MissionScoreItem>> m_items;
};
