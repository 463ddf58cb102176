// The driver of the run and tutorial scenes: while the loading screen shows it fills the
// object pools one per frame and builds the eight run managers step by step, then posts
// GamePlay and ticks them every frame in a fixed order; it resets them for a replay, lets
// them go when the player leaves, runs the frame-stepped part of a theme change and pauses
// a running game when the application loses focus. Reached as MainManager::Instance().
#pragma once

#include "frame/observers/ScenePersistentSingleton.h"
#include "run/BaseManager.h"

#include <array>
#include <memory>
#include <typeinfo>

class ThemeManager;
class CharacterManager;
class AiManager;
class EffectManager;
class LevelManager;
class CameraManager;
class InputManager;
class MicrophoneManager;

class MainManager final : public ScenePersistentSingleton<MainManager> {
public:
    static constexpr std::size_t ManagerCount =
        static_cast<std::size_t>(BaseManagerType::BaseManagerTypeCount);

    // The course's managers are classes of a layer above the run; the course fills their
    // typed references through this hook at boot.
    using CourseRefsHook = void (*)(MainManager& main);
    static void SetCourseRefs(CourseRefsHook hook);

    void Loadding();
    void InitManagerRef();
    // The table entry of `type`; null when empty; a manager of another class is a checked failure.
    template <class T>
    T* GetManager(BaseManagerType type) const {
        BaseManager* manager = m_managerArray.at(static_cast<std::size_t>(type)).get();
        if (!manager) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(manager);
        if (!typed) {
            throw std::bad_cast();
        }
        return typed;
    }
    // Reset, then Init, of the eight managers in table order (a replay in place).
    void Reset();
    void DestoryManagers();
    void ChangeTheme();

    ThemeManager* Theme = nullptr;
    CharacterManager* Character = nullptr;
    AiManager* Ai = nullptr;
    EffectManager* Effect = nullptr;
    LevelManager* Level = nullptr;
    CameraManager* Camera = nullptr;
    InputManager* Input = nullptr;
    MicrophoneManager* Microphone = nullptr;
    bool NeedUpdate = false;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::array<std::unique_ptr<BaseManager>, ManagerCount> m_managerArray;
};
