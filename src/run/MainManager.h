// The driver of the run and tutorial scenes: while the loading screen shows it fills the
// object pools one per frame and builds the eight run managers step by step, then posts
// GamePlay and ticks them every frame in a fixed order; it resets them for a replay, lets
// them go when the player leaves, runs the frame-stepped part of a theme change and pauses
// a running game when the application loses focus. The scene holds it; reached as
// MainManager::Find(), which is null in the other scenes.
#pragma once

#include "engine/routine/Routine.h"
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

    // InitManagerRef fills the typed references through two hooks set at boot: the run's
    // own managers (RegisterRunClasses), then the course's, whose classes are of a layer
    // above the run (RegisterCourseClasses). An unset hook leaves its references null.
    using RefsHook = void (*)(MainManager& main);
    static void SetRunRefs(RefsHook hook);
    static void SetCourseRefs(RefsHook hook);

    // The theme-change calls into managers whose classes the driver does not see: the layer
    // that owns each manager fills its entries at boot. An empty entry is skipped; an empty
    // UpdateTheme reports that no theme element is left to restyle.
    struct ThemeChangeSteps {
        void (*CharacterUpdateTheme)(MainManager& main) = nullptr;
        void (*StartChangeTheme)(MainManager& main) = nullptr;
        bool (*UpdateTheme)(MainManager& main) = nullptr;
        void (*CameraUpdateTheme)(MainManager& main) = nullptr;
    };
    // The running game's table.
    static ThemeChangeSteps& ThemeChangeTable();

    MainManager();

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
    engine::Routine AsynLoadding();
    engine::Routine AsynChangeTheme();
    // Calls `step` on every manager of the table in table order.
    void ForEachManager(void (BaseManager::*step)());

    std::array<std::unique_ptr<BaseManager>, ManagerCount> m_managerArray;
};
