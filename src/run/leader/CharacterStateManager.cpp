/*
 * Turns the leader's animated rigs into numbers for each queue slot. The constructor finds the
 * five animators and stores the first children of the run, size and clone rigs, so child i stands
 * for slot i everywhere. Update copies the children's local positions into arrays that GetOffset
 * and GetPositionY read, while GetScale asks the children directly. The animator methods only set
 * parameters; any movement they cause in a rig reaches the spacing and height at a later Update.
 */
#include "run/leader/CharacterStateManager.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "run/leader/LeaderChildren.h"

#include <string>

namespace {

engine::Animator* AnimatorOf(const engine::Transform& leader, int index) {
    return LeaderChildren::Child(leader, index).GetGameObject()->GetComponent<engine::Animator>();
}

// The rig's children, one per slot, and room for their local positions.
void ReadRig(const engine::Transform& leader, int index, int slots,
             std::vector<engine::Handle<engine::Transform>>& children, std::vector<glm::vec3>& positions) {
    engine::Transform& rig = LeaderChildren::Child(leader, index);
    // Surplus children are allowed and ignored. Too few stop the construction, so the rest of the
    // class can count on one child per slot in all three rigs.
    if (rig.ChildCount() < slots) {
        throw engine::ContentError("the leader's rig \"" + rig.GetGameObject()->Name() + "\" has " +
                                   std::to_string(rig.ChildCount()) + " children; the queue has " +
                                   std::to_string(slots) + " slots");
    }
    children.reserve(static_cast<std::size_t>(slots));
    positions.reserve(static_cast<std::size_t>(slots));
    for (int i = 0; i < slots; ++i) {
        engine::Transform* child = rig.GetChild(i);
        children.emplace_back(child);
        // Storing a first position here gives both lists the same length, which CopyPositions
        // needs because it assigns by index, and gives the getters values before the first Update.
        positions.push_back(child->LocalPosition());
    }
}

void CopyPositions(const std::vector<engine::Handle<engine::Transform>>& children,
                   std::vector<glm::vec3>& positions) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        positions[i] = children[i]->LocalPosition();
    }
}

// Does nothing once the animator behind the handle is gone.
void SetInteger(const engine::Handle<engine::Animator>& animator, int id, int value) {
    if (engine::Animator* live = animator.Get()) {
        Util::AnimatorSetInteger(*live, id, value);
    }
}

} // namespace

CharacterStateManager::CharacterStateManager(engine::Transform& leader, int characterMaxNumber)
    : m_runStateAnimator(AnimatorOf(leader, LeaderChildren::RunRig)),
      m_sizeBuffStateAnimator(AnimatorOf(leader, LeaderChildren::SizeRig)),
      m_addCoinBuffStateAnimator(AnimatorOf(leader, LeaderChildren::CoinAnimation)),
      m_cloneBuffStateAnimator(AnimatorOf(leader, LeaderChildren::CloneRig)),
      m_rockBuffStateAnimator(AnimatorOf(leader, LeaderChildren::RockAnimation)) {
    ReadRig(leader, LeaderChildren::RunRig, characterMaxNumber, m_characterRunStateArray,
            m_characterRunStatePositionArray);
    ReadRig(leader, LeaderChildren::SizeRig, characterMaxNumber, m_characterSizeBuffStateArray,
            m_characterSizeBuffStatePositionArray);
    ReadRig(leader, LeaderChildren::CloneRig, characterMaxNumber, m_characterCloneBuffStateArray,
            m_characterCloneBuffStatePositionArray);
}

// Call this before GetOffset or GetPositionY whenever the rigs may have moved; otherwise both
// answer from the previous copy. The coin and rock animations have no entry here because only
// their animators are kept.
void CharacterStateManager::Update() {
    CopyPositions(m_characterRunStateArray, m_characterRunStatePositionArray);
    CopyPositions(m_characterSizeBuffStateArray, m_characterSizeBuffStatePositionArray);
    CopyPositions(m_characterCloneBuffStateArray, m_characterCloneBuffStatePositionArray);
}

// A child further back has a smaller x, so the result grows towards the tail. With run x 0 and
// -1.5, size x 0 and -0.5, and equal clone x, the slot gets 1.5 + 0.5 + 0 = 2. Slot 0 always gets
// 0, and an index outside the slots throws from at().
float CharacterStateManager::GetOffset(int i) const {
    const auto slot = static_cast<std::size_t>(i);
    return (m_characterRunStatePositionArray.front().x - m_characterRunStatePositionArray.at(slot).x) +
           (m_characterSizeBuffStatePositionArray.front().x -
            m_characterSizeBuffStatePositionArray.at(slot).x) +
           (m_characterCloneBuffStatePositionArray.front().x -
            m_characterCloneBuffStatePositionArray.at(slot).x);
}

float CharacterStateManager::GetPositionY(int i) const {
    const auto slot = static_cast<std::size_t>(i);
    // The clone rig lifts every slot by its first child's height.
    return m_characterRunStatePositionArray.at(slot).y + m_characterSizeBuffStatePositionArray.at(slot).y +
           m_characterCloneBuffStatePositionArray.front().y;
}

// Reads the live children, so unlike the position getters it doesn't depend on Update. The factors
// multiply per axis: run 1, clone 0.5 and size 2 give 1.
glm::vec3 CharacterStateManager::GetScale(int i) const {
    const auto slot = static_cast<std::size_t>(i);
    return m_characterRunStateArray.at(slot)->LocalScale() *
           m_characterCloneBuffStateArray.at(slot)->LocalScale() *
           m_characterSizeBuffStateArray.at(slot)->LocalScale();
}

void CharacterStateManager::CharacterStartAddAnimator() {
    Util::AnimatorSetBool(m_runStateAnimator.Get(), GlobalIntConst::Trigger, true);
}

// Big and small share one animator and the same State value; Type tells them apart, 0 for big and
// 1 for small. Starting one while the other is active therefore changes only Type.
void CharacterStateManager::CharacterStartBigAnimator() {
    SetInteger(m_sizeBuffStateAnimator, GlobalIntConst::State, 1);
    SetInteger(m_sizeBuffStateAnimator, GlobalIntConst::Type, 0);
}

// Type stays as the start left it, so the animator still holds which of the two sizes is ending.
void CharacterStateManager::CharacterStartEndBigAnimator() {
    SetInteger(m_sizeBuffStateAnimator, GlobalIntConst::State, -1);
}

void CharacterStateManager::CharacterStartSmallAnimator() {
    SetInteger(m_sizeBuffStateAnimator, GlobalIntConst::State, 1);
    SetInteger(m_sizeBuffStateAnimator, GlobalIntConst::Type, 1);
}

void CharacterStateManager::CharacterStartEndSmallAnimator() {
    SetInteger(m_sizeBuffStateAnimator, GlobalIntConst::State, -1);
}

// The coin and rock flags are held: they stay true from the start call until the matching end call
// clears them.
void CharacterStateManager::CharacterStartAddCoinAnimator() {
    Util::AnimatorSetBool(m_addCoinBuffStateAnimator.Get(), GlobalIntConst::Trigger, true);
}

void CharacterStateManager::CharacterEndAddCoinAnimator() {
    Util::AnimatorSetBool(m_addCoinBuffStateAnimator.Get(), GlobalIntConst::Trigger, false);
}

void CharacterStateManager::CharacterStartRockAnimator() {
    Util::AnimatorSetBool(m_rockBuffStateAnimator.Get(), GlobalIntConst::Trigger, true);
}

void CharacterStateManager::CharacterEndRockAnimator() {
    Util::AnimatorSetBool(m_rockBuffStateAnimator.Get(), GlobalIntConst::Trigger, false);
}

// Ending is the only clone cue given here, yet the clone rig's positions and scales count in the
// getters at all times.
void CharacterStateManager::CharacterStartEndCloneAnimator() {
    Util::AnimatorSetBool(m_cloneBuffStateAnimator.Get(), GlobalIntConst::Trigger, true);
}
