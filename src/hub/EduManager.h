// The hub scene's driver. When its object starts it makes the hub's input, camera and
// logo; on the first hub entry of the game it waits for the start-up splash to end its
// animation (EduGameStartLoading, or the latch if that came first), on later entries not
// at all. It then builds each island and each of its character slots, then the party
// island, one per frame, chooses the first hub view and posts EduGamePlay, or, while the
// tutorial is unfinished, builds nothing and posts EduGameTutorial. From then on it ticks
// the hub every frame while the game has focus, moves the selection marker to the selected
// character and answers the screens' position queries. The hub scene holds it.
#pragma once

#include "engine/routine/Routine.h"
#include "frame/observers/ScenePersistentSingleton.h"
#include "hub/EduCameraManager.h"
#include "hub/EduConfig.h"
#include "hub/EduInputManager.h"
#include "hub/EduLogoManager.h"
#include "hub/NormalIsland.h"
#include "hub/PartyIsland.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class FieldReader;
class GameObject;
} // namespace engine
class UpdateEduCameraOffsetEventArgs;

class EduManager final : public ScenePersistentSingleton<EduManager> {
public:
    // What the hub learns from and tells the layers beside it, set by the game at boot:
    // whether the splash has already ended its animation (before the hub was there to
    // hear it), and where to say that the first scene has finished loading.
    struct LoadingHooks {
        bool (*SplashFinished)() = nullptr;
        void (*FinishLoading)() = nullptr;
    };
    static void SetLoadingHooks(LoadingHooks hooks);

    EduManager();
    // "Config" (EduConfig), and the scene paths of the marker's two objects, "SelectEffect"
    // and "SelectCircle".
    void Load(const engine::FieldReader& fields);

    // Starts the loading once; later calls, and any while the hub runs, do nothing.
    void StartLoadding();
    void UpdateCameraPosition(UpdateEduCameraOffsetEventArgs& e);
    void ResetCameraOriPosition();

    // A slot enters itself here when it first shows its character's model.
    void RegistCharacterTransform(EduCharacterContainer& container, int id);
    // The model, and the camera's target in the character view, of the slot shown for
    // `id`; null while no slot shows it.
    engine::Transform* GetCharacterTransform(int id) const;
    engine::Transform* GetCharacterCameraTargetTransform(int id) const;
    // The screen point of island slot `index`'s view target.
    glm::vec3 GetScreenPosition(int index) const;
    glm::vec3 GetStartThemeScreenPosition() const;
    // Where the start character's slot is on the screen; none while no slot shows it.
    std::optional<glm::vec3> GetStartCharacterScreenPosition() const;

    const std::vector<std::unique_ptr<NormalIsland>>& Islands() const { return m_islandList; }
    const PartyIsland* Party() const { return m_partyIsland.get(); }

    EduConfig Config;
    engine::GameObject* SelectEffect = nullptr;
    engine::GameObject* SelectCircle = nullptr;
    // Loading has finished and the hub is ticked.
    bool NeedUpdate = false;
    bool IsFocus = true;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override { IsFocus = hasFocus; }

private:
    engine::Routine AsynLoading();
    EduCharacterContainer* FindContainer(int id) const;
    void UpdateSelect();

    std::vector<std::unique_ptr<NormalIsland>> m_islandList;
    std::unordered_map<int, EduCharacterContainer*> m_characterContainerDic;
    std::unique_ptr<PartyIsland> m_partyIsland;
    std::unique_ptr<EduInputManager> m_input;
    std::unique_ptr<EduCameraManager> m_camera;
    std::unique_ptr<EduLogoManager> m_logo;
    std::string m_selectEffectPath;
    std::string m_selectCirclePath;
    int m_curSelectCharacter = -1;
    bool m_curShowSelect = false;
    // Set by the first StartLoadding, so that a second message cannot build the hub twice.
    bool m_loadingStarted = false;
};
