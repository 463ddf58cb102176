/*
 * Places the queue's slots along the path the leader has run. A ring of samples holds position,
 * rotation and the distance to the sample before; AddNewCache overwrites the oldest one and then
 * UpdateCharacterTransform walks back from the newest to find each slot's spot.
 * UpdateCharacterOffset works out how far back each slot belongs, while m_stateManager adds
 * offset, scale and height for the animations. New distances from UpdateCharacterOffset reach the
 * slots at the next placement, since that method places nothing itself.
 */
#include "run/leader/CharacterStateCache.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "frame/CustomTimeManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// The speed the fresh ring pretends the leader ran at to reach the origin.
constexpr float FreshRingSpeed = 58.0f;

// The ring holds no fewer samples than there are slots, and the queue has a head and a follower.
int CheckedSlots(int cacheMaxNumber, int characterMaxNumber) {
    // At least two slots are needed because RemoveHeadCache reads slot 1. The offset array is as
    // long as the ring but indexed by slot, so a ring shorter than the slot count would be
    // overrun.
    if (characterMaxNumber < 2 || cacheMaxNumber < characterMaxNumber) {
        throw std::invalid_argument("a path ring of " + std::to_string(cacheMaxNumber) +
                                    " samples cannot place " + std::to_string(characterMaxNumber) + " slots");
    }
    return characterMaxNumber;
}

} // namespace

CharacterStateCache::CharacterStateCache(engine::Transform& leader, int cacheMaxNumber,
                                         int characterMaxNumber, float characterBaseOffset, float baseScale)
    : m_cacheMaxNumber(cacheMaxNumber),
      m_characterMaxNumber(CheckedSlots(cacheMaxNumber, characterMaxNumber)),
      m_positionList(static_cast<std::size_t>(cacheMaxNumber)),
      m_rotationList(static_cast<std::size_t>(cacheMaxNumber)),
      m_frameOffsetList(static_cast<std::size_t>(cacheMaxNumber)),
      m_characterOffsetArray(static_cast<std::size_t>(cacheMaxNumber)),
      m_characterBaseOffset(characterBaseOffset), m_baseScale(baseScale),
      m_characterTransformMessageList(static_cast<std::size_t>(characterMaxNumber)),
      m_stateManager(leader, characterMaxNumber) {
    InitCache();
}

void CharacterStateCache::Reset() {
    InitCache();
}

// Lays the samples in a straight line behind the origin, index 0 farthest back and the last index
// at the origin. With a 0.02 s frame the step is 58 * 0.02 = 1.16, so the sample before the newest
// sits at x -1.16. This gives the slots a path to stand on before the leader has moved.
void CharacterStateCache::InitCache() {
    const float step = FreshRingSpeed * CustomTimeManager::GetDelateTime();
    for (int i = 0; i < m_cacheMaxNumber; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_positionList[index] = glm::vec3(-step * static_cast<float>(m_cacheMaxNumber - 1 - i), 0.0f, 0.0f);
        m_rotationList[index] = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        // Each entry is the distance to the next older sample. The oldest has none and gets 0; the
        // walk in UpdateCharacterTransform stops before it would read that entry.
        m_frameOffsetList[index] =
            i == 0 ? 0.0f : glm::distance(m_positionList[index], m_positionList[index - 1]);
    }
    m_headCacheOrder = m_cacheMaxNumber - 1;
    UpdateCharacterTransform();
}

void CharacterStateCache::AddNewCache(const glm::vec3& position, const glm::quat& rotation) {
    // Copied before the head index moves on, since the new sample's offset is measured from it.
    const glm::vec3 previous = m_positionList[static_cast<std::size_t>(m_headCacheOrder)];
    // In a ring of 5 the head goes from 4 to 0 and takes the place of the oldest sample.
    m_headCacheOrder = m_headCacheOrder + 1 == m_cacheMaxNumber ? 0 : m_headCacheOrder + 1;
    const auto head = static_cast<std::size_t>(m_headCacheOrder);
    m_positionList[head] = position;
    m_rotationList[head] = rotation;
    m_frameOffsetList[head] = glm::distance(position, previous);
    UpdateCharacterTransform();
}

void CharacterStateCache::RemoveHeadCache() {
    // A copy is needed because placing the slots again rewrites the list that this entry comes
    // from.
    const CharacterTransformMessage second = m_characterTransformMessageList[1];
    // Slot 1 lies on the recorded path, so this walk ends before it passes the ring.
    for (int steps = 0; steps < m_cacheMaxNumber - 1 &&
                        m_positionList[static_cast<std::size_t>(m_headCacheOrder)].x > second.Position.x;
         ++steps) {
        m_headCacheOrder = m_headCacheOrder == 0 ? m_cacheMaxNumber - 1 : m_headCacheOrder - 1;
    }
    // Moves the path's front back to where the second member stands. With samples at x 10, 9 and 8
    // and slot 1 at 8.4, the head steps back to 8 and a sample is then added at 8.4, so the new
    // head starts exactly there. The comparison relies on x growing along the path.
    if (second.Position.x > m_positionList[static_cast<std::size_t>(m_headCacheOrder)].x) {
        AddNewCache(second.Position, second.Rotation);
        return;
    }
    UpdateCharacterTransform();
}

void CharacterStateCache::UpdateCharacterOffset(std::span<const int> curCharacterIdQueueList) {
    // Comes first because the distances below use the scales this manager reports.
    m_stateManager.Update();
    m_characterOffsetArray[0] = 0.0f;
    // Ids beyond the slot count are ignored, which keeps the index inside the slots.
    const int members = std::min(static_cast<int>(curCharacterIdQueueList.size()), m_characterMaxNumber);
    if (members > 1) {
        const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
        for (int i = 1; i < members; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const float tail =
                characters.GetCharacterTypeElementData(curCharacterIdQueueList[index - 1]).TailLength;
            const float head =
                characters.GetCharacterTypeElementData(curCharacterIdQueueList[index]).HeadLength;
            // Adds the gap, the tail of the member ahead and this member's head to the distance of
            // the slot ahead. With a gap of 0.5, tail 1, head 1.2 and all scales 1, slot 1 lies
            // 2.7 back; if slot 1 doubles in size its head counts 2.4 and the distance becomes
            // 3.9.
            m_characterOffsetArray[index] = m_characterBaseOffset + m_characterOffsetArray[index - 1] +
                                            tail * m_stateManager.GetScale(i - 1).x * m_baseScale +
                                            head * m_stateManager.GetScale(i).x * m_baseScale;
        }
    }
    // Slots without a member still get a distance, one gap apart, because UpdateCharacterTransform
    // places them too. An empty queue starts here at slot 1, slot 0 being fixed at 0.
    for (int i = std::max(members, 1); i < m_characterMaxNumber; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_characterOffsetArray[index] = m_characterOffsetArray[index - 1] + m_characterBaseOffset;
    }
}

int CharacterStateCache::GetRealOrder(int visual) const {
    // Counts back from the newest sample, which is 0. The remainder keeps the sign of the
    // dividend, hence the correction: in a ring of 5 with the head at 1, going 3 back gives -2 and
    // then 3.
    const int order = (m_headCacheOrder - visual) % m_cacheMaxNumber;
    return order < 0 ? order + m_cacheMaxNumber : order;
}

// One walk down the ring places every slot: the slots stand ever farther back, so each one's
// search goes on from where the one before it stopped (and starts over in the rare frame where
// a buff's animation puts a slot nearer than the one ahead of it). The sums are built step by
// step from the newest sample, the same as a walk of its own for every slot would build them.
void CharacterStateCache::UpdateCharacterTransform() {
    const auto head = static_cast<std::size_t>(m_headCacheOrder);
    const std::size_t last = static_cast<std::size_t>(m_cacheMaxNumber) - 1;
    // The head stands on the newest sample itself; the walk and the animation offset apply from
    // slot 1 on.
    m_characterTransformMessageList[0].Position = m_positionList[head];
    m_characterTransformMessageList[0].Rotation = m_rotationList[head];
    int step = 0;
    float sum = 0.0f;
    std::size_t newer = head;
    float previous = -std::numeric_limits<float>::infinity();
    for (int i = 1; i < m_characterMaxNumber; ++i) {
        CharacterTransformMessage& slot = m_characterTransformMessageList[static_cast<std::size_t>(i)];
        const float distance =
            m_stateManager.GetOffset(i) + m_characterOffsetArray[static_cast<std::size_t>(i)];
        if (distance < previous) {
            step = 0;
            sum = 0.0f;
            newer = head;
        }
        previous = distance;
        // A slot farther back than the whole ring stands on the newest sample.
        slot.Position = m_positionList[head];
        slot.Rotation = m_rotationList[head];
        // There is one segment fewer than there are samples, so the oldest sample serves as an end
        // point but its own offset is not read.
        for (; step < m_cacheMaxNumber - 1; ++step) {
            const std::size_t older = newer == 0 ? last : newer - 1;
            const float frameOffset = m_frameOffsetList[newer];
            const float reached = sum + frameOffset;
            if (reached > distance) {
                // A spot ahead of the newest sample (a rig offset below zero) stays on it.
                const float rate = frameOffset > 0.0f ? 1.0f - (reached - distance) / frameOffset : 0.0f;
                // Goes the leftover part of the segment from the newer sample to the older. With
                // sum 2, a segment of 1.5 and distance 2.6, reached is 3.5 and the rate is 1 - 0.9
                // / 1.5 = 0.4. The break leaves step, sum and newer as they are, so the next slot
                // tests this same segment again.
                slot.Position =
                    m_positionList[newer] + (m_positionList[older] - m_positionList[newer]) * rate;
                // Rotation is not blended: between two samples a slot takes that of the newer one.
                slot.Rotation = m_rotationList[newer];
                break;
            }
            if (reached == distance) {
                slot.Position = m_positionList[older];
                slot.Rotation = m_rotationList[older];
                break;
            }
            sum = reached;
            newer = older;
        }
    }
    // Height comes from the state manager for all slots, the head included, and replaces the
    // path's own y. It must follow the walk, which writes whole positions.
    for (int i = 0; i < m_characterMaxNumber; ++i) {
        m_characterTransformMessageList[static_cast<std::size_t>(i)].Position.y =
            m_stateManager.GetPositionY(i);
    }
}

std::size_t CharacterStateCache::Slot(int i) const {
    // Checked before the cast, which would turn a negative slot into a huge index.
    if (i < 0 || i >= m_characterMaxNumber) {
        throw std::out_of_range("queue slot " + std::to_string(i) + " is outside the " +
                                std::to_string(m_characterMaxNumber) + " slots of the path");
    }
    return static_cast<std::size_t>(i);
}

glm::vec3 CharacterStateCache::GetHeadPosition() const {
    return m_characterTransformMessageList[0].Position;
}

const glm::vec3& CharacterStateCache::GetGameCharacterPositionAt(int i) const {
    // The reference points into the list that each placement rewrites, so copy the value if it
    // must outlast the next sample.
    return m_characterTransformMessageList[Slot(i)].Position;
}

const glm::quat& CharacterStateCache::GetGameCharacterRotationAt(int i) const {
    return m_characterTransformMessageList[Slot(i)].Rotation;
}

glm::vec3 CharacterStateCache::GetGameCharacterScaleAt(int i) const {
    // Slot is used here for its range check; the scale itself is kept by the state manager.
    return m_stateManager.GetScale(static_cast<int>(Slot(i)));
}

// Like the animation calls below, this forwards to the state manager and moves no slot itself.
// Changed offsets and heights show at the next UpdateCharacterTransform, changed scales enter the
// spacing at the next UpdateCharacterOffset.
void CharacterStateCache::CharacterStartAddAnimator() {
    m_stateManager.CharacterStartAddAnimator();
}

void CharacterStateCache::CharacterStartBigBuffAnimator() {
    m_stateManager.CharacterStartBigAnimator();
}

void CharacterStateCache::CharacterStartSmallBuffAnimator() {
    m_stateManager.CharacterStartSmallAnimator();
}

void CharacterStateCache::CharacterStartEndBigBuffAnimator() {
    m_stateManager.CharacterStartEndBigAnimator();
}

void CharacterStateCache::CharacterStartEndSmallBuffAnimator() {
    m_stateManager.CharacterStartEndSmallAnimator();
}

void CharacterStateCache::CharacterStartAddCoinBuff() {
    m_stateManager.CharacterStartAddCoinAnimator();
}

void CharacterStateCache::CharacterEndAddCoinBuff() {
    m_stateManager.CharacterEndAddCoinAnimator();
}

void CharacterStateCache::CharacterStartRockBuff() {
    m_stateManager.CharacterStartRockAnimator();
}

void CharacterStateCache::CharacterEndRockBuff() {
    m_stateManager.CharacterEndRockAnimator();
}

void CharacterStateCache::CharacterStartEndCloneBuff() {
    m_stateManager.CharacterStartEndCloneAnimator();
}
