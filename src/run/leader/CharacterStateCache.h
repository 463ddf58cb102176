// The leader's recent path as a fixed ring of samples, and where on it every queue slot
// stands: slot 0 on the newest sample, slot i a path distance behind that grows with the
// animals in front of it. The queue manager owns one per run scene and feeds it a sample a frame.
#pragma once

#include "run/leader/CharacterStateManager.h"
#include "run/leader/CharacterTransformMessage.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine {
class Transform;
}

class CharacterStateCache {
public:
    // `cacheMaxNumber` samples, `characterMaxNumber` slots (at most the samples).
    CharacterStateCache(engine::Transform& leader, int cacheMaxNumber, int characterMaxNumber,
                        float characterBaseOffset, float baseScale);

    // A fresh ring, as if the leader had run up to the origin along +x.
    void Reset();
    // Records a sample and places every slot again.
    void AddNewCache(const glm::vec3& position, const glm::quat& rotation);
    // After the head died: cuts the newest samples back to slot 1's spot, which becomes slot 0.
    void RemoveHeadCache();
    // Refreshes the rig and the slot spacing for the members (character ids in queue order);
    // the slots are placed again by the next sample.
    void UpdateCharacterOffset(std::span<const int> curCharacterIdQueueList);

    glm::vec3 GetHeadPosition() const;
    // Slot i's record; a slot outside the queue's slots is a checked failure.
    const glm::vec3& GetGameCharacterPositionAt(int i) const;
    const glm::quat& GetGameCharacterRotationAt(int i) const;
    glm::vec3 GetGameCharacterScaleAt(int i) const;
    // The ring index of the sample `visual` steps behind the newest.
    int GetRealOrder(int visual) const;

    void CharacterStartAddAnimator();
    void CharacterStartBigBuffAnimator();
    void CharacterStartSmallBuffAnimator();
    void CharacterStartEndBigBuffAnimator();
    void CharacterStartEndSmallBuffAnimator();
    void CharacterStartAddCoinBuff();
    void CharacterEndAddCoinBuff();
    void CharacterStartRockBuff();
    void CharacterEndRockBuff();
    void CharacterStartEndCloneBuff();

private:
    void InitCache();
    void UpdateCharacterTransform();
    std::size_t Slot(int i) const;

    int m_cacheMaxNumber;
    int m_characterMaxNumber;
    std::vector<glm::vec3> m_positionList;
    std::vector<glm::quat> m_rotationList;
    std::vector<float> m_frameOffsetList;
    std::vector<float> m_characterOffsetArray;
    int m_headCacheOrder = 0;
    float m_characterBaseOffset;
    float m_baseScale;
    std::vector<CharacterTransformMessage> m_characterTransformMessageList;
    CharacterStateManager m_stateManager;
};
