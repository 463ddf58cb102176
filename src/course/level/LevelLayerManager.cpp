/*
 * Places a layer's groups and recycles them. The list runs from oldest to newest: a new centre is
 * measured from the back, and the front decides when the next step is due. StartShow fills the
 * list with whole groups, later steps reuse the front instance, and m_state picks the next group
 * set only after the current one is placed.
 */
#include "course/level/LevelLayerManager.h"

#include "run/state/RunStateManager.h"

#include <algorithm>

LevelLayerManager::LevelLayerManager(const LevelLayerGlobalConfig& gConfig, const LevelConfigLookup& lookup)
    : m_state(gConfig, lookup) {}

int LevelLayerManager::ShowGroupsNum() const {
    return std::max(1, m_state.Config.ShowGroupsNum);
}

void LevelLayerManager::StartShow() {
    m_state.Init();
    m_curShowGroups.reserve(static_cast<std::size_t>(ShowGroupsNum()));
    // While this is set, even a mix-obstacle layer places whole groups, as its stepwise move needs
    // an instance already in the list.
    m_isFirstInit = true;
    for (int i = 0; i < ShowGroupsNum(); ++i) {
        ShowNextGroup();
    }
    m_isFirstInit = false;
}

void LevelLayerManager::Reset() {
    m_curShowGroups.clear();
    m_isFirstInit = false;
    m_mixObstacleState = 0;
}

bool LevelLayerManager::CanShowNextMixGroup(float x) const {
    // From step 2 on, the front instance already stands at its new centre, so the distance test
    // below would stall a half-done move.
    if (m_mixObstacleState != 0) {
        return true;
    }
    // A front centre at 10 with an offset of 20 makes the layer due once x is above 30.
    return !m_curShowGroups.empty() &&
           m_curShowGroups.front()->CenterPosition.x + m_state.Config.ShowNextOffset < x;
}

glm::vec3 LevelLayerManager::NextCenter() const {
    if (m_curShowGroups.empty()) {
        return m_state.Config.GroupsStartPosition;
    }
    return m_curShowGroups.back()->CenterPosition + m_state.Config.GroupsDistanceVec;
}

void LevelLayerManager::ShowNextGroup() {
    if (m_state.Config.Type == LevelLayerType::MixObstacle && !m_isFirstInit) {
        ShowNextMixObstacleStep();
    } else {
        ShowNextWholeGroup();
    }
}

void LevelLayerManager::RotateOldestToNewest() {
    // begin() + 1 needs a non-empty list; both callers have a front instance by then.
    std::rotate(m_curShowGroups.begin(), m_curShowGroups.begin() + 1, m_curShowGroups.end());
}

void LevelLayerManager::ShowNextWholeGroup() {
    const glm::vec3 center = NextCenter();
    if (static_cast<int>(m_curShowGroups.size()) < ShowGroupsNum()) {
        m_curShowGroups.push_back(
            std::make_unique<MixGroupsObjectManager>(*m_state.CurMixGroupParameters, center));
        m_curShowGroups.back()->ShowAll();
    } else {
        MixGroupsObjectManager& oldest = *m_curShowGroups.front();
        oldest.Update(*m_state.CurMixGroupParameters, center);
        oldest.ShowAll();
        RotateOldestToNewest();
    }
    m_state.UpdateToNextLayerElement();
}

void LevelLayerManager::ShowNextMixObstacleStep() {
    if (m_curShowGroups.empty()) {
        return;
    }
    MixGroupsObjectManager& oldest = *m_curShowGroups.front();
    switch (m_mixObstacleState) {
    case 0:
        oldest.HideHalf(true);
        m_mixObstacleState = 1;
        break;
    case 1:
        oldest.HideHalf(false);
        m_mixObstacleState = 2;
        break;
    case 2:
        // The list is not rotated yet, so NextCenter still measures from the newest group.
        oldest.Update(*m_state.CurMixGroupParameters, NextCenter());
        oldest.ShowHalf(true);
        m_mixObstacleState = 3;
        break;
    case 3:
        oldest.ShowHalf(false);
        m_mixObstacleState = 4;
        break;
    default:
        RotateOldestToNewest();
        // Runs before the next choice, which reads the level type from the same Level object.
        RunStateManager::Current().Level->AddNewGroup();
        m_state.UpdateToNextLayerElement();
        m_mixObstacleState = 0;
        break;
    }
}
