// The list of the active missions, one MissionItem per active slot over the rows of the
// list object: the mission screen, the preview before a run and the score screen
// tick it while they show.
#pragma once

#include "ui/MissionItem.h"

#include <memory>
#include <vector>

namespace engine {
class PartScope;
class Transform;
} // namespace engine

class MissionPanel {
public:
    // Binds a row over each of the list's first MaxActivityNumber children.
    explicit MissionPanel(const engine::PartScope& list);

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
