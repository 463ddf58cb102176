#include "engine/core/PhaseList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {
namespace {

// A hook mostly reads its behaviour and that behaviour's transform, which lie apart: the
// pass asks for those of a later entry while it visits this one.
constexpr std::size_t PrefetchAhead = 16;

// A component's first fields, which a hook reads: its class, slot, object and transform.
constexpr std::size_t ComponentHead = 4 * sizeof(void*);

// Asks for the lines of a behaviour's first fields and of the local pose its transform's
// update writes, whichever lines those are in the cells the two were made in. A removed
// entry's transform may be gone.
void PrefetchForHook(const Behaviour* behaviour, const Transform* transform) {
    if (!behaviour) {
        return;
    }
    const auto* head = reinterpret_cast<const char*>(behaviour);
    __builtin_prefetch(head);
    __builtin_prefetch(head + ComponentHead - 1);
    __builtin_prefetch(&transform->LocalPosition());
}

} // namespace

template <void (Behaviour::*Hook)()>
void PhaseList::Run(std::string_view what) {
    struct Pass {
        std::size_t& Cursor;
        ~Pass() { Cursor = Idle; }
    } pass{m_cursor};
    for (m_cursor = 0; m_cursor < m_targets.size(); ++m_cursor) {
        if (m_cursor + PrefetchAhead < m_targets.size()) {
            PrefetchForHook(m_targets[m_cursor + PrefetchAhead], m_transforms[m_cursor + PrefetchAhead]);
        }
        if (Behaviour* behaviour = m_targets[m_cursor]) {
            Guard::Call(behaviour, what, [behaviour] { (behaviour->*Hook)(); });
        }
    }
}

template void PhaseList::Run<&Behaviour::FixedUpdate>(std::string_view what);
template void PhaseList::Run<&Behaviour::Update>(std::string_view what);
template void PhaseList::Run<&Behaviour::LateUpdate>(std::string_view what);

std::size_t PhaseList::Place(std::uint64_t serial) const {
    return static_cast<std::size_t>(std::lower_bound(m_serials.begin(), m_serials.end(), serial) -
                                    m_serials.begin());
}

void PhaseList::Add(Behaviour& behaviour, std::uint64_t serial) {
    // Behaviours mostly start in creation order, so most land at the end.
    if (m_serials.empty() || m_serials.back() < serial) {
        m_targets.push_back(&behaviour);
        m_transforms.push_back(behaviour.GetTransform());
        m_serials.push_back(serial);
        ++m_count;
        return;
    }
    const std::size_t index = Place(serial);
    if (index < m_serials.size() && m_serials[index] == serial) {
        if (!m_targets[index]) {
            m_targets[index] = &behaviour;
            ++m_count;
        }
        return;
    }
    ++m_count;
    const auto offset = static_cast<std::ptrdiff_t>(index);
    m_targets.insert(m_targets.begin() + offset, &behaviour);
    m_transforms.insert(m_transforms.begin() + offset, behaviour.GetTransform());
    m_serials.insert(m_serials.begin() + offset, serial);
    // An entry slid in behind the running pass moves the entry it visits one along.
    if (m_cursor != Idle && index <= m_cursor) {
        ++m_cursor;
    }
}

void PhaseList::Remove(std::uint64_t serial) {
    const std::size_t index = Place(serial);
    if (index < m_serials.size() && m_serials[index] == serial && m_targets[index]) {
        m_targets[index] = nullptr;
        --m_count;
        m_hasGaps = true;
    }
}

void PhaseList::Compact() {
    if (!m_hasGaps || m_cursor != Idle) {
        return;
    }
    m_hasGaps = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i]) {
            m_targets[kept] = m_targets[i];
            m_transforms[kept] = m_transforms[i];
            m_serials[kept] = m_serials[i];
            ++kept;
        }
    }
    m_targets.resize(kept);
    m_transforms.resize(kept);
    m_serials.resize(kept);
}

void PhaseList::Admit() {
    ++m_members;
    if (m_targets.capacity() >= m_members) {
        return;
    }
    // Doubling keeps a scene's load from copying the lists once per behaviour it makes.
    const std::size_t room = std::max(m_members, 2 * m_targets.capacity());
    m_targets.reserve(room);
    m_transforms.reserve(room);
    m_serials.reserve(room);
}

void PhaseList::Release() {
    --m_members;
}

} // namespace engine
