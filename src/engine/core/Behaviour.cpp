/*
 * Passes enabling and routine calls on to the world of the behaviour's object, so the behaviour
 * must be attached before they are used. Named routines are kept as factories, which lets one name
 * be started many times.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

bool Behaviour::IsActiveAndEnabled() const {
    return m_enabled && GetGameObject()->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    World& world = GetGameObject()->GetWorld();
    // The flag is already stored, but the world is told only of a behaviour that is awake and on
    // an active object.
    if (!m_awoken || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        world.Enable(*this);
    } else {
        world.Disable(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view name) {
    return GetGameObject()->GetWorld().Routines().Start(*this, std::move(routine), name);
}

RoutineHandle Behaviour::StartRoutine(std::string_view name) {
    if (m_namedRoutines) {
        for (const auto& [registered, factory] : *m_namedRoutines) {
            // The first match wins, so a second factory registered under the same name is not
            // reached.
            if (registered == name) {
                // The factory makes a fresh routine for each start.
                return StartRoutine(factory(), name);
            }
        }
    }
    Log::Error("routine '" + std::string(name) + "' is not known to " + std::string(TypeName()));
    return {};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetGameObject()->GetWorld().Routines().Stop(handle);
}

void Behaviour::StopRoutine(std::string_view name) {
    GetGameObject()->GetWorld().Routines().StopByName(*this, name);
}

void Behaviour::StopAllRoutines() {
    GetGameObject()->GetWorld().Routines().StopAll(*this);
}

void Behaviour::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    if (!m_namedRoutines) {
        m_namedRoutines = std::make_unique<NamedRoutines>();
    }
    m_namedRoutines->emplace_back(std::move(name), std::move(factory));
}

} // namespace engine
