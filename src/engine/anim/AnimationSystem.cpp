/*
 * Keeps members in one ordered vector, each knowing its own slot, so leaving needs no search. A
 * leaver's slot is only nulled during Advance, since moving entries would make the loop skip
 * members; the gaps are closed afterwards.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/core/Guard.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Join(AnimatedBehaviour& member) {
    if (member.m_system) {
        return;
    }
    member.m_system = this;
    member.m_slot = m_members.size();
    m_members.push_back(&member);
}

void AnimationSystem::Leave(AnimatedBehaviour& member) {
    if (member.m_system != this) {
        return;
    }
    m_members[member.m_slot] = nullptr;
    member.m_system = nullptr;
    ++m_vacant;
    if (!m_advancing) {
        Compact();
    }
}

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
    m_advancing = true;
    // The count is fixed here because Animate may append members; indexing stays valid when that
    // reallocates the vector.
    const std::size_t count = m_members.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (AnimatedBehaviour* member = m_members[i]) {
            Guard::Call(member, "Animate", [&] { member->Animate(scaledDelta, unscaledDelta); });
        }
    }
    m_advancing = false;
    Compact();
}

// Closes the gaps left by members that went away, keeping the order of the others.
void AnimationSystem::Compact() {
    if (m_vacant == 0) {
        return;
    }
    std::erase(m_members, nullptr);
    // Members behind a gap have moved: in [A, null, C], C goes from slot 2 to 1.
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        m_members[i]->m_slot = i;
    }
    m_vacant = 0;
}

} // namespace engine
