/*
 * Fills a row of slots from a group set and shows or takes back their objects. Prepare aims each
 * slot and settles whether it is shown; the show and hide calls then act only on slots with Shown
 * set. The first set fixes the slot count, and Update must return the old objects before it
 * prepares the new ones.
 */
#include "course/level/MixGroupsObjectManager.h"

#include "course/level/LevelProgress.h"
#include "engine/time/Random.h"

namespace {

int DrawSign(float component) {
    // The draw happens only for a component above 0; otherwise the sign is 1.
    return component > 0.0f && engine::Random::Get().Range(0, 2) == 1 ? -1 : 1;
}

} // namespace

MixGroupsObjectManager::MixGroupsObjectManager(MixGroupsParameters& parameter,
                                               const glm::vec3& centerPosition)
    : CenterPosition(centerPosition), m_parameter(&parameter),
      m_groupObjectManagerList(parameter.GroupsList.size()) {
    // Prepare hands the signs to each arrangement, so they are drawn first.
    InitFlipState(parameter.FlipState);
    for (int i = 0; i < SlotCount(); ++i) {
        Prepare(m_groupObjectManagerList[static_cast<std::size_t>(i)], i);
    }
}

void MixGroupsObjectManager::Update(MixGroupsParameters& parameter, const glm::vec3& centerPosition) {
    // Must come first: Shown still describes the old placement here, and Prepare overwrites it.
    HideAll();
    m_parameter = &parameter;
    CenterPosition = centerPosition;
    InitFlipState(parameter.FlipState);
    for (int i = 0; i < SlotCount(); ++i) {
        Prepare(m_groupObjectManagerList[static_cast<std::size_t>(i)], i);
    }
}

void MixGroupsObjectManager::InitFlipState(const glm::vec3& flipState) {
    m_xRandom = DrawSign(flipState.x);
    m_yRandom = DrawSign(flipState.y);
    m_zRandom = DrawSign(flipState.z);
}

// Each call may draw anew, so Prepare asks once per placement and stores the answer in Shown;
// showing and hiding then agree.
bool MixGroupsObjectManager::LeftOut(const GroupParameters& arrangement) const {
    return arrangement.ObjectsType == ObjectType::Item && !m_parameter->IsEasterEggMixGroups &&
           LevelProgress::HasFinishTutorial() && engine::Random::Get().Range(0, 2) == 1;
}

void MixGroupsObjectManager::Prepare(GroupSlot& slot, int i) {
    // Cleared before the early return, so a slot beyond the set's lists shows nothing: five slots
    // with three lists leave slots 3 and 4 unshown.
    slot.Shown = false;
    if (i >= static_cast<int>(m_parameter->GroupsList.size())) {
        return;
    }
    const GroupParameters& arrangement = m_parameter->ShowGroupInOrder(i);
    if (slot.Group) {
        slot.Group->UpdateGroup(arrangement, CenterPosition, m_xRandom, m_yRandom, m_zRandom);
    } else {
        slot.Group = std::make_unique<GroupObjectManager>(arrangement, CenterPosition, m_xRandom, m_yRandom,
                                                          m_zRandom);
    }
    slot.Shown = !LeftOut(arrangement);
}

const GroupObjectManager* MixGroupsObjectManager::Slot(int i) const {
    // at() throws for an index outside the slots, while an unshown slot gives null.
    const GroupSlot& slot = m_groupObjectManagerList.at(static_cast<std::size_t>(i));
    return slot.Shown ? slot.Group.get() : nullptr;
}

void MixGroupsObjectManager::ShowAll() {
    for (GroupSlot& slot : m_groupObjectManagerList) {
        if (slot.Shown) {
            slot.Group->ShowObjects();
        }
    }
}

void MixGroupsObjectManager::HideAll() {
    for (GroupSlot& slot : m_groupObjectManagerList) {
        if (slot.Shown) {
            slot.Group->RemoveObjects();
        }
    }
}

void MixGroupsObjectManager::ShowHalf(bool isFront) {
    for (GroupSlot& slot : m_groupObjectManagerList) {
        if (slot.Shown) {
            slot.Group->ShowHalf(isFront);
        }
    }
}

// Shown stays set, so the HideAll in Update still reaches these groups after both halves are
// removed.
void MixGroupsObjectManager::HideHalf(bool isFront) {
    for (GroupSlot& slot : m_groupObjectManagerList) {
        if (slot.Shown) {
            slot.Group->RemoveHalf(isFront);
        }
    }
}
