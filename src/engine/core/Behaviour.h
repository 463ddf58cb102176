// A component with an enabled flag, the engine's callbacks and stepped routines.
// Game scripts derive from it; the world calls the callbacks in the frame loop's
// phases and in the lifecycle order Awake, OnEnable, Start, ..., OnDisable, OnDestroy.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/RoutineScheduler.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine; it runs at once up to its first wait. Name it to stop it by name.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    // Starts the routine registered under this name.
    RoutineHandle StartRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // Contacts found by the physics step; `other` is null once that collider is freed.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(Collider* /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Behaviour() = default;
    // Makes a routine startable by name.
    void RegisterRoutine(std::string name, std::function<Routine()> factory);

private:
    friend class World;

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableNotified = false;
    bool m_startPending = false;
    std::uint64_t m_serial = 0;
    std::size_t m_listIndex = 0;
    std::vector<std::pair<std::string, std::function<Routine()>>> m_namedRoutines;
};

} // namespace engine
