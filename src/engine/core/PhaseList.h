// The behaviours one per-frame pass (fixed, update or late) visits: those started and
// enabled whose class overrides the pass's hook, in creation order. The world keeps one
// list per pass and adds and removes behaviours as they start, enable and disable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Transform;

class PhaseList {
public:
    // Puts the behaviour at its place in creation order (`serial` grows with creation).
    // One added during a pass is visited by that pass when its place is still ahead.
    void Add(Behaviour& behaviour, std::uint64_t serial);
    // Takes the behaviour out; its place stays empty until the next Compact.
    void Remove(std::uint64_t serial);
    // Drops the empty places; does nothing while a pass runs.
    void Compact();
    // A behaviour that may join the list was made, or went. The list keeps room for every
    // such behaviour at once, so that enabling one during play never grows it.
    void Admit();
    void Release();

    // Calls the hook of every behaviour in order, each under the guard that names it
    // `what`; the list may change during the pass. The hook is fixed at compile time, so
    // each call is the hook's own virtual call (made for the three frame hooks).
    template <void (Behaviour::*Hook)()>
    void Run(std::string_view what);

    // How many behaviours the list holds.
    std::size_t Count() const { return m_count; }

private:
    static constexpr std::size_t Idle = static_cast<std::size_t>(-1);

    std::size_t Place(std::uint64_t serial) const;

    // The pass walks the behaviours, one pointer each, in creation order. Beside them lie
    // their transforms, which the pass asks for ahead of time, and their serials, which
    // place additions and removals.
    std::vector<Behaviour*> m_targets;
    std::vector<const Transform*> m_transforms;
    std::vector<std::uint64_t> m_serials;
    // The entry the running pass visits, or Idle between passes.
    std::size_t m_cursor = Idle;
    std::size_t m_count = 0;
    // How many behaviours that may join the list exist.
    std::size_t m_members = 0;
    bool m_hasGaps = false;
};

} // namespace engine
