// The list of the active missions, one MissionItem per active slot over the children of
// the list object: the mission screen, the preview before a run and the score screen
// tick it while they show.
#pragma once

#include "ui/MissionItem.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

class MissionPanel {
public:
    // One row over each of the first MaxActivityNumber children; a list with fewer
    // children logs and keeps the rows it has.
    explicit MissionPanel(engine::Transform& listTransform);

    // Row i shows the mission of active slot i, hidden past the last one.
    void Update();

    const MissionItem& Item(int index) const {
        return *m_missionItemArray.at(static_cast<std::size_t>(index));
    }
    int ItemCount() const { return static_cast<int>(m_missionItemArray.size()); }

private:
    engine::Handle<engine::Transform> m_baseTransform;
    std::vector<std::unique_ptr<MissionItem>> m_missionItemArray;
};
