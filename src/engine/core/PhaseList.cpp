#include "engine/core/PhaseList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

#include <algorithm>

namespace engine {
namespace {

// Behaviours lie apart in memory, and a hook mostly reads its object and transform: the
// pass asks for those of a later entry while it visits this one.
constexpr std::size_t PrefetchAhead = 16;

} // namespace

void PhaseList::Run(void (Behaviour::*hook)(), std::string_view what) {
    struct Pass {
        std::size_t& Cursor;
        ~Pass() { Cursor = Idle; }
    } pass{m_cursor};
    for (m_cursor = 0; m_cursor < m_entries.size(); ++m_cursor) {
        if (m_cursor + PrefetchAhead < m_entries.size()) {
            const Entry& ahead = m_entries[m_cursor + PrefetchAhead];
            __builtin_prefetch(ahead.Target);
            __builtin_prefetch(ahead.Owner);
            __builtin_prefetch(ahead.OwnerTransform);
        }
        if (Behaviour* behaviour = m_entries[m_cursor].Target) {
            Guard::Call(behaviour, what, [behaviour, hook] { (behaviour->*hook)(); });
        }
    }
}

std::vector<PhaseList::Entry>::iterator PhaseList::Place(std::uint64_t serial) {
    return std::lower_bound(m_entries.begin(), m_entries.end(), serial,
                            [](const Entry& entry, std::uint64_t s) { return entry.Serial < s; });
}

void PhaseList::Add(Behaviour& behaviour, std::uint64_t serial) {
    const Entry entry{&behaviour, behaviour.GetGameObject(), behaviour.GetTransform(), serial};
    // Behaviours mostly start in creation order, so most land at the end.
    if (m_entries.empty() || m_entries.back().Serial < serial) {
        m_entries.push_back(entry);
        ++m_count;
        return;
    }
    const auto place = Place(serial);
    if (place != m_entries.end() && place->Serial == serial) {
        if (!place->Target) {
            *place = entry;
            ++m_count;
        }
        return;
    }
    ++m_count;
    const auto index = static_cast<std::size_t>(place - m_entries.begin());
    m_entries.insert(place, entry);
    // An entry slid in behind the running pass moves the entry it visits one along.
    if (m_cursor != Idle && index <= m_cursor) {
        ++m_cursor;
    }
}

void PhaseList::Remove(std::uint64_t serial) {
    const auto place = Place(serial);
    if (place != m_entries.end() && place->Serial == serial && place->Target) {
        place->Target = nullptr;
        --m_count;
        m_hasGaps = true;
    }
}

void PhaseList::Compact() {
    if (!m_hasGaps || m_cursor != Idle) {
        return;
    }
    m_hasGaps = false;
    std::erase_if(m_entries, [](const Entry& entry) { return entry.Target == nullptr; });
}

} // namespace engine
