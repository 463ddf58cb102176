// The slot rig under the leader: the run, size and clone rigs (one animated child per queue
// slot) and the coin and rock animations. It reads the rigs' extra spacing, heights and
// scales for the path cache, which owns it, and starts the rig animations for the queue.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Animator;
}

class CharacterStateManager {
public:
    // The leader's children: 2 run rig, 3 size rig, 4 coin animation, 5 clone rig, 6 rock
    // animation. A rig with fewer children than slots is a content error.
    CharacterStateManager(engine::Transform& leader, int characterMaxNumber);

    // Copies the local positions of every child of the three rigs.
    void Update();
    // The extra path distance of slot i that the rigs give (child 0 minus child i, summed).
    float GetOffset(int i) const;
    // The height of slot i above the path.
    float GetPositionY(int i) const;
    // The product of slot i's rig scales.
    glm::vec3 GetScale(int i) const;

    void CharacterStartAddAnimator();
    void CharacterStartBigAnimator();
    void CharacterStartEndBigAnimator();
    void CharacterStartSmallAnimator();
    void CharacterStartEndSmallAnimator();
    void CharacterStartAddCoinAnimator();
    void CharacterEndAddCoinAnimator();
    void CharacterStartRockAnimator();
    void CharacterEndRockAnimator();
    void CharacterStartEndCloneAnimator();

private:
    engine::Handle<engine::Animator> m_runStateAnimator;
    std::vector<engine::Handle<engine::Transform>> m_characterRunStateArray;
    std::vector<glm::vec3> m_characterRunStatePositionArray;
    engine::Handle<engine::Animator> m_sizeBuffStateAnimator;
    std::vector<engine::Handle<engine::Transform>> m_characterSizeBuffStateArray;
    std::vector<glm::vec3> m_characterSizeBuffStatePositionArray;
    engine::Handle<engine::Animator> m_addCoinBuffStateAnimator;
    engine::Handle<engine::Animator> m_cloneBuffStateAnimator;
    std::vector<engine::Handle<engine::Transform>> m_characterCloneBuffStateArray;
    std::vector<glm::vec3> m_characterCloneBuffStatePositionArray;
    engine::Handle<engine::Animator> m_rockBuffStateAnimator;
};
