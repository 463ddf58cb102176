/*
 * Keeps the coroutines in a list in start order and resumes those whose wait is over. A step runs
 * one coroutine to its next suspension, then records the frame, phase and due time that the two
 * passes later test. Stopping only marks an entry; the coroutine is destroyed when no step or pass
 * is under way, so indices stay valid while routines start or stop others.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : m_entries) {
        // The entries hold bare handles taken over from their Routine objects, so nothing else
        // would free these coroutines.
        entry.Coroutine.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string_view name) {
    if (!owner.GetGameObject()->ActiveInHierarchy()) {
        // The routine has not run any of its body yet, and its frame is freed when the parameter
        // goes out of scope.
        Log::Warning("routine '" + std::string(name) + "' could not be started: '" +
                     owner.GetGameObject()->Name() + "' is inactive");
        return {};
    }
    Entry entry;
    entry.Id = m_nextId++;
    entry.Owner = &owner;
    entry.Name = std::string(name);
    entry.Coroutine = routine.Release();
    m_entries.push_back(std::move(entry));
    const std::uint64_t id = m_entries.back().Id;
    Step(m_entries.size() - 1);
    RoutineHandle handle{id};
    // A routine that ended or was stopped during its first step is already marked, so the caller
    // gets a null handle. Its entry stays in the list until the next reap.
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Step(std::size_t index) {
    // The handle is copied because resuming may start other routines and reallocate the list. The
    // index still holds afterwards, since the raised depth keeps Reap from moving entries.
    const Routine::HandleType coroutine = m_entries[index].Coroutine;
    m_entries[index].Running = true;
    // Cleared so that an earlier wait cannot be taken for the new one; an entry left at None is
    // not resumed by either pass.
    coroutine.promise().Wait = WaitKind::None;
    ++m_passDepth;
    coroutine.resume();
    --m_passDepth;
    // The routine may have started others meanwhile: take the entry afresh.
    Entry& entry = m_entries[index];
    entry.Running = false;
    Routine::promise_type& promise = coroutine.promise();
    if (promise.Error || coroutine.done()) {
        entry.Stopped = true;
        if (promise.Error) {
            // The coroutine stored the exception instead of letting it escape resume(), so one
            // failing routine does not end the pass for the others.
            const std::exception_ptr error = std::exchange(promise.Error, nullptr);
            Guard::Report(error, entry.Owner, "routine '" + entry.Name + "'");
        }
        return;
    }
    entry.YieldFrame = m_time.FrameCount();
    entry.YieldedInEndPass = m_inEndPass;
    if (promise.Wait == WaitKind::Seconds) {
        // The due time is fixed at the moment of the wait: 1.0 second begun at game time 2.5 is
        // due at 3.5.
        entry.Until = m_time.GameTime() + promise.Seconds;
    } else if (promise.Wait == WaitKind::RealSeconds) {
        entry.Until = m_time.RealTime() + promise.Seconds;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& entry : m_entries) {
        if (entry.Id == handle.Id) {
            entry.Stopped = true;
        }
    }
    // Does nothing when called from inside a routine; the reap at the end of a pass, or a later
    // one, then destroys the coroutine.
    Reap();
}

void RoutineScheduler::StopByName(const Behaviour& owner, std::string_view name) {
    for (Entry& entry : m_entries) {
        if (entry.Owner == &owner && entry.Name == name) {
            entry.Stopped = true;
        }
    }
    Reap();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (Entry& entry : m_entries) {
        if (entry.Owner == &owner) {
            entry.Stopped = true;
        }
    }
    Reap();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.Id == handle.Id && !e.Stopped; });
}

std::size_t RoutineScheduler::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.Stopped; }));
}

template <class Ready>
void RoutineScheduler::Pass(bool endPass, Ready ready) {
    struct PassScope {
        RoutineScheduler& Scheduler;
        ~PassScope() {
            --Scheduler.m_passDepth;
            Scheduler.m_inEndPass = false;
        }
    };
    m_inEndPass = endPass;
    ++m_passDepth;
    {
        const PassScope scope{*this};
        // Routines started during the pass run their first step at once and wait for a later pass.
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Looked up anew on each turn, as the previous step may have reallocated the list. A
            // routine stopped earlier in this pass is skipped, and one already on the call stack
            // must not be resumed again.
            const Entry& entry = m_entries[i];
            if (!entry.Stopped && !entry.Running && ready(entry, entry.Coroutine.promise().Wait)) {
                Step(i);
            }
        }
    }
    Reap();
}

void RoutineScheduler::ResumeFrame() {
    const std::uint64_t frame = m_time.FrameCount();
    Pass(false, [&](const Entry& e, WaitKind wait) {
        // A wait begun in frame 10 is not looked at before frame 11, so even a wait of zero
        // seconds lasts until the next frame.
        if (e.YieldFrame >= frame) {
            return false;
        }
        switch (wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return m_time.GameTime() >= e.Until;
        case WaitKind::RealSeconds:
            return m_time.RealTime() >= e.Until;
        default:
            return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::uint64_t frame = m_time.FrameCount();
    Pass(true, [&](const Entry& e, WaitKind wait) {
        // A wait begun in frame 10 before the end pass resumes in that frame's end pass; one begun
        // during the end pass holds until frame 11, so a loop of such waits runs once a frame.
        return wait == WaitKind::EndOfFrame && (e.YieldFrame < frame || !e.YieldedInEndPass);
    });
}

// Destroys stopped coroutines once nothing is running, so that no coroutine frame is
// freed while it is still on the call stack. Keeps the order of the others.
void RoutineScheduler::Reap() {
    if (m_passDepth > 0) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (entry.Stopped && !entry.Running) {
            entry.Coroutine.destroy();
            continue;
        }
        if (kept != i) {
            // Closes the gaps: with the second of three entries stopped, the third moves to index
            // 1 and the list shrinks to two.
            m_entries[kept] = std::move(entry);
        }
        ++kept;
    }
    m_entries.resize(kept);
}

} // namespace engine
