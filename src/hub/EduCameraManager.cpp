/*
 * Turns the hub's state into a camera view once per frame: Update picks a distance, a tilt and a
 * target transform for the current EduState and hands them to the orbit rig. Level0 differs in
 * that its target is a pivot, a scene transform moved by this class. UpdateCameraTargetPosition
 * sets where the pivot should go, and each Update glides it there. The selected island and
 * character are read from GameData, the hub and party states from EduStateManager.
 */
#include "hub/EduCameraManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/assets/ContentError.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/camera/SmoothDamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "hub/EduManager.h"

#include <string>

namespace {

GameData& Game() {
    return *DataManager::Instance()->GetGameData();
}

EduStateManager& Hub() {
    return GameContext::Current().Get<EduStateManager>();
}

} // namespace

// The config must already be resolved, since its transforms are used at once. A controller without
// a rig, or a rig without a camera, ends in a ContentError, so the other methods need no check for
// either.
EduCameraManager::EduCameraManager(const EduCameraConfig& config) : m_config(config) {
    engine::GameObject& controller = *m_config.CameraController->GetGameObject();
    m_rig = controller.GetComponent<engine::OrbitCameraRig>();
    m_camera = m_rig ? m_rig->GetCamera() : nullptr;
    if (!m_rig || !m_camera) {
        throw engine::ContentError("the hub's CameraController '" + m_config.CameraControllerPath +
                                   "' carries " +
                                   (m_rig ? "no camera under its OrbitCameraRig" : "no OrbitCameraRig"));
    }
    m_targetTransform = &Slot(EduCameraConfig::PrepareSlot);
    m_verty = glm::vec3(0.0f);

    // Until the party state first differs from Prepare, the party view uses these defaults and the
    // place its slot has in the scene.
    m_partyState = PartyState::Prepare;
    m_partyDistance = m_config.PartyDefaultDistance;
    m_partyTilt = m_config.PartyDefaultTilt;

    const int selectTheme = Game().SelectThemeId;
    engine::Log::Info("EduCameraManager Level0 " + std::to_string(EduCameraConfig::Level0Slot) + " Level1 " +
                      std::to_string(EduCameraConfig::Level1Slot) + " SelectThemeId " +
                      std::to_string(selectTheme));

    // Island 2, for example, is looked up in slot 8. The pivot, its origin and its goal all start
    // at this one point, so there is nothing to glide at first.
    const glm::vec3 selected = Slot(EduCameraConfig::Level1Slot + selectTheme).Position();
    Slot(EduCameraConfig::Level0Slot).SetPosition(selected);
    m_oriPosition = selected;
    m_targetPosition = selected;

    m_rig->SetDistance(m_config.LevelPrepareDistance);
    m_rig->SetTilt(m_config.LevelPrepareTilt);
    m_rig->JumpTo(m_targetTransform->Position());

    // A hub that opens in Level0 counts as already being there, so the first Update does not
    // recentre and the pivot stays at the selected island.
    m_lastFrameState = Hub().State;
}

engine::Transform& EduCameraManager::Slot(int index) const {
    // The access is checked: a negative index becomes a huge unsigned one and throws, as does one
    // past the end.
    return *m_config.ThemeTargetPositionList.at(static_cast<std::size_t>(index));
}

// Takes the start theme, not the selected one the constructor uses. Moving the pivot along with
// its goal and clearing the speed makes this a jump; a leftover speed would carry the pivot past
// the island.
void EduCameraManager::Recentre() {
    const glm::vec3 start = Slot(EduCameraConfig::Level1Slot + Game().StartThemeOrCity()).Position();
    m_oriPosition = start;
    m_targetPosition = start;
    m_verty = glm::vec3(0.0f);
    Slot(EduCameraConfig::Level0Slot).SetPosition(start);
}

void EduCameraManager::UpdateCameraPosition() {
    engine::Transform& pivot = Slot(EduCameraConfig::Level0Slot);
    // SmoothDamp keeps its speed in m_verty from frame to frame. The glide goes on in every hub
    // state, so a move begun in Level0 finishes even after the view has changed.
    pivot.SetPosition(engine::SmoothDamp(pivot.Position(), m_targetPosition, m_verty, PivotSmoothTime,
                                         engine::Time::DeltaTime()));
}

void EduCameraManager::Update() {
    UpdateCameraPosition();

    const EduStateManager& hub = Hub();
    if (hub.PartyState != m_partyState) {
        m_partyState = hub.PartyState;
        // The state's number is the index into three lists of seven entries, so the order of
        // PartyState and that of the lists must stay the same.
        const auto stage = static_cast<std::size_t>(m_partyState);
        Slot(EduCameraConfig::PartySlot).SetPosition(m_config.PartyPositionConfigList.at(stage));
        m_partyDistance = m_config.PartyDistanceConfigList.at(stage);
        m_partyTilt = m_config.PartyTiltConfigList.at(stage);
    }

    const GameData& game = Game();
    const EduCameraConfig& c = m_config;
    // A state without a case below gets these values and keeps the target of the frame before.
    float distance = c.LevelPrepareDistance;
    float tilt = c.LevelPrepareTilt;
    switch (hub.State) {
    case EduState::LevelPrepare:
        m_targetTransform = &Slot(EduCameraConfig::PrepareSlot);
        break;
    case EduState::Level0:
    case EduState::TutorialLevel0:
        distance = c.Level0Distance;
        tilt = c.Level0Tilt;
        // Only on entering the state; done each frame, it would undo the player's dragging. A
        // change between Level0 and its tutorial twin counts as entering too.
        if (m_lastFrameState != hub.State) {
            Recentre();
        }
        m_targetTransform = &Slot(EduCameraConfig::Level0Slot);
        break;
    case EduState::Level1:
    case EduState::TutorialLevel1:
        distance = c.Level1Distance;
        tilt = c.Level1Tilt;
        m_targetTransform = &Slot(EduCameraConfig::Level1Slot + game.SelectThemeId);
        break;
    case EduState::Level2:
    case EduState::TutorialLevel2:
        distance = c.Level2Distance;
        tilt = c.Level2Tilt;
        if (const EduManager* driver = EduManager::Find()) {
            // Without a driver or a transform for the character, the earlier target is kept while
            // the distance and tilt are already those of Level2.
            if (engine::Transform* character =
                    driver->GetCharacterCameraTargetTransform(game.SelectCharacterId)) {
                m_targetTransform = character;
            }
        }
        break;
    case EduState::VendingMachine:
        distance = c.VendingMachineDistance;
        tilt = c.VendingMachineTilt;
        m_targetTransform =
            c.VendingMachineTargetPositionList.at(static_cast<std::size_t>(game.SelectThemeId));
        break;
    case EduState::Party:
        distance = m_partyDistance;
        tilt = m_partyTilt;
        m_targetTransform = &Slot(EduCameraConfig::PartySlot);
        break;
    case EduState::RunStart:
        distance = c.StartDistance;
        tilt = c.StartTilt;
        m_targetTransform = &Slot(EduCameraConfig::RunStartSlot);
        break;
    }
    m_rig->SetDistance(distance);
    m_rig->SetTilt(tilt);
    // The position is read anew each frame, so a walking character or the gliding pivot is
    // followed.
    m_rig->SetTarget(m_targetTransform->Position());
    m_lastFrameState = hub.State;
}

void EduCameraManager::UpdateCameraTargetPosition(const glm::vec3& offset) {
    if (Hub().State == EduState::Level0) {
        // The offset counts from the origin and does not add up: with the origin at x 10, offsets
        // of 2 and then 3 give 12 and then 13, not 15.
        m_targetPosition = m_oriPosition + offset;
    }
}

void EduCameraManager::ResetOriPosition() {
    // Makes the goal reached so far the new origin, so the next offset starts there. It takes the
    // goal and not the pivot's place, which may still be behind.
    m_oriPosition = m_targetPosition;
}

glm::vec3 EduCameraManager::GetScreenPosition(int islandIndex) const {
    const engine::Transform& target = Slot(EduCameraConfig::Level1Slot + islandIndex);
    engine::Log::Info("GetScreenPosition " + std::to_string(islandIndex) + " " +
                      target.GetGameObject()->Name());
    // Valid for the camera as it stands at the call; once the view moves, the point has to be
    // asked for again.
    return m_camera->WorldToScreenPoint(target.Position());
}
