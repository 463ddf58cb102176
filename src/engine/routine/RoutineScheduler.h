// Runs the stepped routines of all behaviours: starts them, resumes them in the
// routine and end-of-frame phases of the frame loop, and stops them (one, by name,
// all of an owner). Stopping from inside a running routine is safe: the coroutine is
// destroyed only after it has suspended. Owned by the engine.
#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Time;

struct RoutineHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : m_time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; returns a null handle if it ended there.
    RoutineHandle Start(Behaviour& owner, Routine routine, std::string_view name);
    void Stop(RoutineHandle handle);
    void StopByName(const Behaviour& owner, std::string_view name);
    void StopAll(const Behaviour& owner);

    void ResumeFrame();      // routine phase: next-frame and timed waits
    void ResumeEndOfFrame(); // end phase: end-of-frame waits

    bool IsRunning(RoutineHandle handle) const;
    std::size_t ActiveCount() const;

private:
    struct Entry {
        std::uint64_t Id = 0;
        Behaviour* Owner = nullptr;
        std::string Name;
        Routine::HandleType Coroutine;
        std::uint64_t YieldFrame = 0;
        double Until = 0.0;
        bool YieldedInEndPass = false;
        bool Stopped = false;
        bool Running = false;
    };

    void Step(std::size_t index);
    void Reap();
    template <class Ready>
    void Pass(bool endPass, Ready ready);

    const Time& m_time;
    std::vector<Entry> m_entries;
    std::uint64_t m_nextId = 1;
    int m_passDepth = 0;
    bool m_inEndPass = false;
};

} // namespace engine
