// One group instance of a level layer: a group set placed around a centre, one arrangement
// per list of the set, possibly mirrored. The layer (LevelLayerManager) builds it once,
// then recycles it with Update and shows it whole or by halves.
#pragma once

#include "course/level/GroupObjectManager.h"
#include "course/level/LevelConfig.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class MixGroupsObjectManager {
public:
    // One slot per list of `parameter`; nothing is shown yet.
    MixGroupsObjectManager(MixGroupsParameters& parameter, const glm::vec3& centerPosition);

    // Returns every placed object and prepares the slots for a new set and centre; the slot
    // array keeps its size and every slot keeps its arrangement object for reuse.
    void Update(MixGroupsParameters& parameter, const glm::vec3& centerPosition);

    void ShowAll();
    void HideAll();
    void ShowHalf(bool isFront);
    void HideHalf(bool isFront);
    // One mirror sign per axis: -1 half of the time where the component is above 0.
    void InitFlipState(const glm::vec3& flipState);

    glm::vec3 CenterPosition;

    const MixGroupsParameters& Parameter() const { return *m_parameter; }
    int SlotCount() const { return static_cast<int>(m_groupObjectManagerList.size()); }
    // The arrangement slot i places, null while it places nothing.
    const GroupObjectManager* Slot(int i) const;
    glm::ivec3 FlipSigns() const { return {m_xRandom, m_yRandom, m_zRandom}; }

private:
    struct GroupSlot {
        std::unique_ptr<GroupObjectManager> Group;
        bool Shown = false;
    };

    // An item list is left out one time in two after the tutorial, unless the set is an
    // easter egg.
    bool LeftOut(const GroupParameters& arrangement) const;
    // Aims slot i at the arrangement list i places now. A slot keeps its arrangement object
    // even while its list is left out (or missing), so re-placing never allocates.
    void Prepare(GroupSlot& slot, int i);

    MixGroupsParameters* m_parameter;
    std::vector<GroupSlot> m_groupObjectManagerList;
    int m_xRandom = 1;
    int m_yRandom = 1;
    int m_zRandom = 1;
};
