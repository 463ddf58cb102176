// A component with an enabled flag, the engine's callbacks and stepped routines.
// Game scripts derive from it; the world calls the callbacks in the frame loop's
// phases and in the lifecycle order Awake, OnEnable, Start, ..., OnDisable, OnDestroy.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Collider;

// Bits naming the per-frame hooks a behaviour's class overrides.
namespace FrameHook {
inline constexpr std::uint8_t FixedUpdate = 1;
inline constexpr std::uint8_t Update = 2;
inline constexpr std::uint8_t LateUpdate = 4;
inline constexpr std::uint8_t All = FixedUpdate | Update | LateUpdate;
} // namespace FrameHook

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
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    using NamedRoutines = std::vector<std::pair<std::string, std::function<Routine()>>>;

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableNotified = false;
    bool m_startPending = false;
    // The passes that visit this behaviour: all, unless its maker knew the class.
    std::uint8_t m_hooks = FrameHook::All;
    // Whether contacts of its object reach it: yes, unless its maker knew the class.
    bool m_receivesContacts = true;
    std::uint32_t m_listIndex = 0;
    std::uint64_t m_serial = 0;
    // Few behaviours name routines, so the list lives apart.
    std::unique_ptr<NamedRoutines> m_namedRoutines;
};

// The per-frame hooks class T overrides. A hook that T makes inaccessible counts as
// overridden: only an override can change the access of Behaviour's public hook.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
    using Base = void (Behaviour::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Base>; }) {
        hooks |= FrameHook::FixedUpdate;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Base>; }) {
        hooks |= FrameHook::Update;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Base>; }) {
        hooks |= FrameHook::LateUpdate;
    }
    return hooks;
}

// Whether class T overrides any contact callback (tested as FrameHooksOf tests hooks).
template <class T>
constexpr bool ReceivesContacts() {
    using Base = void (Behaviour::*)(Collider*);
    return !requires {
        requires std::is_same_v<decltype(&T::OnTriggerEnter), Base>;
    }
    || !requires {
        requires std::is_same_v<decltype(&T::OnTriggerExit), Base>;
    }
    || !requires {
        requires std::is_same_v<decltype(&T::OnCollisionEnter), Base>;
    };
}

// Makes a component of class T, which knows its class; a behaviour notes which per-frame hooks its class
// and contact callbacks it overrides, so that the other passes and the contacts skip it.
// AddComponent<T> and the component registry make their components here.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).m_class = &ComponentClass::Of<T>();
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        static_cast<Behaviour&>(*component).m_hooks = FrameHooksOf<T>();
        static_cast<Behaviour&>(*component).m_receivesContacts = ReceivesContacts<T>();
    }
    return component;
}

} // namespace engine
