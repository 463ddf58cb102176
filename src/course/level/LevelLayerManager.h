// One level layer of the course: keeps ShowGroupsNum group instances one after the other
// along +x and moves the oldest ahead of the newest once the runner has passed it. The
// mix-obstacle layer spreads each move over five calls. LevelManager drives all eleven.
#pragma once

#include "course/level/LevelLayerState.h"
#include "course/level/MixGroupsObjectManager.h"
#include "frame/observers/NormalObserver.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class LevelConfigLookup;

class LevelLayerManager final : public NormalObserver {
public:
    LevelLayerManager(const LevelLayerGlobalConfig& gConfig, const LevelConfigLookup& lookup);

    // A fresh chooser, then the whole layer placed at once.
    void StartShow();
    // Drops every group instance (their objects went back with the pools' reset).
    void Reset();
    // One step: a whole group on most layers, a fifth of a move on the mix-obstacle layer.
    void ShowNextGroup();
    // The oldest group is ShowNextOffset behind `x`, or a mix-obstacle move is under way.
    bool CanShowNextMixGroup(float x) const;

    LevelLayerState& State() { return m_state; }
    // Oldest first.
    const std::vector<std::unique_ptr<MixGroupsObjectManager>>& CurShowGroups() const {
        return m_curShowGroups;
    }
    int MixObstacleState() const { return m_mixObstacleState; }

private:
    int ShowGroupsNum() const;
    glm::vec3 NextCenter() const;
    void ShowNextWholeGroup();
    void ShowNextMixObstacleStep();
    // Moves the oldest group to the end of the list.
    void RotateOldestToNewest();

    LevelLayerState m_state;
    std::vector<std::unique_ptr<MixGroupsObjectManager>> m_curShowGroups;
    bool m_isFirstInit = false;
    int m_mixObstacleState = 0;
};
