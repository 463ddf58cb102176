/*
 * Drives the run camera's rig each frame from values that events leave in a shared state object.
 * The handlers for zoom, sideways moves and speed only write to m_state; Update then steps the
 * parent towards its aim, works out the camera's local position, applies both to the rig and
 * matches the speed lines to the speed. The rig is looked up once, in the constructor, and without
 * it the per-frame work and the theme change do nothing. Update has no effect until Init has run,
 * and Init is needed again after Awake or Reset.
 */
#include "run/camera/CameraManager.h"

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/EventHandler.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/camera/CameraEffect.h"
#include "run/camera/CameraState.h"
#include "run/camera/ShakeCamera.h"
#include "run/state/RunStateManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* ControllerName = "CameraController";
constexpr const char* UiCameraTag = "UICamera";
constexpr const char* SpeedUpEffectLeftName = "SpeedUpEffectLeft";
constexpr const char* SpeedUpEffectRightName = "SpeedUpEffectRight";
constexpr int ShadowChildIndex = 4;
// Above this speed the speed lines show, faster with every further SpeedLineSpeedUnit.
constexpr float SpeedLineMinSpeed = 60.0f;
constexpr float SpeedLineSpeedUnit = 25.0f;
constexpr float SpeedLineBaseStartSpeed = 200.0f;
// The view follows the leader sideways only in part, and late; it never lets the leader get
// farther than this from its middle, so the leader stays well inside the narrowest phone
// screen at the nearest zoom.
constexpr float MaxLeaderSideGap = 4.0f;

// Passes a null parent through, so that FindRig can nest lookups and check only the results.
engine::Transform* Child(engine::Transform* parent, int index) {
    return parent ? parent->GetChild(index) : nullptr;
}

// The parent must not be null; FindRig calls this after its own check.
engine::ParticleSystem* ParticlesOf(engine::Transform* parent, const char* name) {
    engine::Transform* child = parent->Find(name);
    return child ? child->GetGameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

void LogMissing(const std::string& piece) {
    engine::Log::Error("CameraManager: the camera rig has no " + piece + "; the run camera stays still");
}

} // namespace

CameraManager::CameraManager() : m_conifg(GameGlobalConfig::Instance()->GloablCameraConfig) {
    engine::World& world = engine::Engine::Current().GetWorld();
    engine::GameObject* controller = world.Find(ControllerName);
    // The comma expression logs the missing controller and then yields false.
    m_hasRig = controller ? FindRig(&controller->GetTransform()) : (LogMissing(ControllerName), false);
    if (engine::GameObject* ui = world.FindWithTag(UiCameraTag)) {
        Ui = &ui->GetTransform();
    }
    // Effect and state are made even without a rig, because Init and the event handlers use them
    // without asking for one.
    Effect = std::make_unique<CameraEffect>();
    m_state = std::make_unique<CameraState>();
    m_state->Init(m_conifg);
    if (!m_hasRig) {
        return;
    }
    ActivateThemeCamera();
    // The leading :: is needed because the member function ShakeCamera hides the class of that
    // name. The shake gets the node between the controller and MainParent, which UpdateCamera does
    // not position itself.
    Shake = std::make_unique<::ShakeCamera>(Controller->GetChild(0), m_conifg);
    const SettingData* settings = DataManager::Instance()->GetSettingData();
    if (settings && settings->QualityType() == CustomQualityType::LowQuality) {
        m_shadowController->SetActive(false);
    }
}

// Defined here, where the types held by the unique_ptr members are complete.
CameraManager::~CameraManager() = default;

// Finds the rig's parts by child index, so the order of children in the scene must match. From the
// controller, MainParent is at 0/0; below that, Main is at 0/0/0 and the UFO anchor at 0/1. The
// part members are set only once every check has passed. The camera array may be partly filled
// after a failure, but m_hasRig then stays false and keeps it unused.
bool CameraManager::FindRig(engine::Transform* controller) {
    engine::Transform* mainParent = Child(Child(controller, 0), 0);
    engine::Transform* main = Child(Child(Child(mainParent, 0), 0), 0);
    engine::Transform* referUfo = Child(Child(mainParent, 0), 1);
    engine::Transform* shadow = Child(mainParent, ShadowChildIndex);
    if (!mainParent || !main || !referUfo || !shadow) {
        LogMissing("main camera, UFO anchor or shadow at the expected child indexes");
        return false;
    }
    engine::ParticleSystem* left = ParticlesOf(mainParent, SpeedUpEffectLeftName);
    engine::ParticleSystem* right = ParticlesOf(mainParent, SpeedUpEffectRightName);
    if (!left || !right) {
        LogMissing("speed line particle systems");
        return false;
    }
    if (main->ChildCount() < ThemeCameraCount) {
        LogMissing(std::to_string(ThemeCameraCount) + " island cameras");
        return false;
    }
    for (int i = 0; i < ThemeCameraCount; ++i) {
        engine::GameObject* camera = main->GetChild(i)->GetGameObject();
        if (!camera->GetComponentInChildren<engine::Camera>(true)) {
            LogMissing("camera component on island camera " + std::to_string(i));
            return false;
        }
        m_cameraArray[static_cast<std::size_t>(i)] = camera;
    }
    Controller = controller;
    MainParent = mainParent;
    Main = main;
    ReferUfo = referUfo;
    m_speedUpEffectLeft = left;
    m_speedUpEffectRight = right;
    m_shadowController = shadow->GetGameObject();
    return true;
}

void CameraManager::ActivateThemeCamera() {
    const auto theme = static_cast<int>(RunStateManager::Current().Theme->CurThemeType);
    int index = theme;
    if (theme < 0 || theme >= ThemeCameraCount) {
        engine::Log::Error("CameraManager: island " + std::to_string(theme) +
                           " has no camera; the first island's camera shows");
        index = 0;
    }
    // All cameras go off before the chosen one goes on, so one island camera is left active,
    // whichever showed before.
    for (const engine::Handle<engine::GameObject>& camera : m_cameraArray) {
        camera->SetActive(false);
    }
    engine::GameObject* active = m_cameraArray[static_cast<std::size_t>(index)].Get();
    active->SetActive(true);
    // WorldToScreenPoint projects through this camera, so it has to change together with the
    // active one.
    m_renderCamera = active->GetComponentInChildren<engine::Camera>(true);
}

void CameraManager::Awake() {
    m_hasInit = false;
}

void CameraManager::Init() {
    Effect->ChangeToEffect(CameraEffectType::NoCameraEffect);
    m_state->Init(m_conifg);
    if (m_hasRig) {
        Controller->SetPosition(m_conifg.OriPosition);
        Shake->QuickStopSharkCamera();
        ActivateThemeCamera();
    }
    // Removing first keeps a second Init without a Reset in between from registering the handlers
    // twice.
    RemoveHandlers();
    AddHandlers();
    m_hasInit = true;
}

void CameraManager::Update() {
    if (!m_hasInit || !m_hasRig) {
        return;
    }
    // The order matters: the first two calls work out the positions in m_state that UpdateCamera
    // then applies.
    UpdateCameraParentState();
    UpdateCameraState();
    UpdateCamera();
    UpdateEffect();
}

void CameraManager::Reset() {
    m_hasInit = false;
    RemoveHandlers();
}

// Each registration here needs its twin in RemoveHandlers, with the same message and the same
// method, or it outlives Reset.
void CameraManager::AddHandlers() {
    AddEventHandler(MessageType::CameraAway, EventHandler::Of<&CameraManager::CameraAway>(this));
    AddEventHandler(MessageType::CameraNear, EventHandler::Of<&CameraManager::CameraNear>(this));
    AddEventHandler(MessageType::CameraParentMove,
                    EventHandler::Of<MessageType::CameraParentMove, &CameraManager::CameraParentMove>(this));
    AddEventHandler(MessageType::UpdateCameraControllerSpeed,
                    EventHandler::Of<MessageType::UpdateCameraControllerSpeed,
                                     &CameraManager::UpdateCameraControllerSpeed>(this));
    AddEventHandler(MessageType::CameraShake, EventHandler::Of<&CameraManager::ShakeCamera>(this));
}

void CameraManager::RemoveHandlers() {
    RemoveEventHandler(MessageType::CameraAway, EventHandler::Of<&CameraManager::CameraAway>(this));
    RemoveEventHandler(MessageType::CameraNear, EventHandler::Of<&CameraManager::CameraNear>(this));
    RemoveEventHandler(
        MessageType::CameraParentMove,
        EventHandler::Of<MessageType::CameraParentMove, &CameraManager::CameraParentMove>(this));
    RemoveEventHandler(MessageType::UpdateCameraControllerSpeed,
                       EventHandler::Of<MessageType::UpdateCameraControllerSpeed,
                                        &CameraManager::UpdateCameraControllerSpeed>(this));
    RemoveEventHandler(MessageType::CameraShake, EventHandler::Of<&CameraManager::ShakeCamera>(this));
}

void CameraManager::UpdateTheme() {
    if (!m_hasRig) {
        return;
    }
    // Moves the sideways offset from the parent into the controller. With the controller at x 100
    // and an aim of 10, the controller goes to 110 and the parent back to 0. The aim is used, not
    // the current offset, so a move still under way is completed at once.
    glm::vec3 position = Controller->Position();
    position.x += m_state->CurAimParentPositionX;
    Controller->SetPosition(position);
    m_state->CurAimParentPositionX = 0.0f;
    m_state->CurParentPositionX = 0.0f;
    glm::vec3 parent = MainParent->LocalPosition();
    parent.x = 0.0f;
    MainParent->SetLocalPosition(parent);
    ActivateThemeCamera();
}

glm::vec3 CameraManager::WorldToScreenPoint(const glm::vec3& position) const {
    const engine::Camera* camera = m_renderCamera.Get();
    // Without a rig there is no render camera, and callers get the zero vector.
    return camera ? camera->WorldToScreenPoint(position) : glm::vec3(0.0f);
}

void CameraManager::CameraAway() {
    // The step stays between 0 and MaxChangeStep, so further requests at either end are ignored.
    // With 10 frames per unit, going from step 2 to 3 sets the aim to 30; the easing in
    // UpdateCamera makes the change gradual.
    if (m_state->CurStep < m_conifg.MaxChangeStep) {
        ++m_state->CurStep;
        m_state->CurAimFrameStep = m_state->CurStep * m_conifg.UnitChangeFrames;
    }
}

void CameraManager::CameraNear() {
    if (m_state->CurStep > 0) {
        --m_state->CurStep;
        m_state->CurAimFrameStep = m_state->CurStep * m_conifg.UnitChangeFrames;
    }
}

void CameraManager::CameraParentMove(CameraParentMoveEventArgs& e) {
    // Added, not assigned, so a move that arrives before the last one has finished extends it.
    m_state->CurAimParentPositionX += e.ChangeValue;
}

void CameraManager::UpdateCameraControllerSpeed(UpdateCameraControllerSpeedEventArgs& e) {
    m_state->CurControllerSpeed = e.NewSpeed;
    // Despite the field's name, this value ends up on the camera's local x axis: UpdateCameraState
    // scales it into x, and KeepLeaderInView reads it as the leader's world z.
    m_state->TargetLocalZOffset = e.PositionZ;
}

void CameraManager::ShakeCamera() {
    // The handler is registered even without a rig, and then there is no shake object.
    if (Shake) {
        Shake->StartShake();
    }
}

void CameraManager::UpdateCameraParentState() {
    float& current = m_state->CurParentPositionX;
    const float aim = m_state->CurAimParentPositionX;
    if (current < aim) {
        // A fixed step per call, not scaled by frame time, and limited so that it cannot swing
        // past the aim: from 0.9 towards 1 with a step of 0.3 it lands on 1.
        current = std::min(current + m_conifg.ParentFrameChangePositionX, aim);
    } else if (current > aim) {
        current = std::max(current - m_conifg.ParentFrameChangePositionX, aim);
    }
}

void CameraManager::UpdateCameraState() {
    m_state->CurLocalPosition = m_conifg.NearLocalPosition + m_state->FrameUnitChangePosition *
                                                                 static_cast<float>(m_state->CurAimFrameStep);
    m_state->CurLocalRotation = m_conifg.LocalRotation;
    // Must come after the zoom sum above, whose x it replaces: sideways the camera follows the
    // leader, not the zoom.
    m_state->CurLocalPosition.x = m_state->TargetLocalZOffset * m_state->LocalZOffsetRate;
}

void CameraManager::UpdateCamera() {
    Shake->Update();
    glm::vec3 parent = MainParent->LocalPosition();
    parent.x = m_state->CurParentPositionX;
    MainParent->SetLocalPosition(parent);
    // The share of the remaining distance covered this frame: 0.02 seconds at a rate of 5 covers a
    // tenth. The limit of 1 makes a long frame land on the target instead of overshooting it.
    const float fraction = std::clamp(engine::Time::DeltaTime() * m_state->LocalZOffsetTimeRate, 0.0f, 1.0f);
    glm::vec3 main = glm::mix(Main->LocalPosition(), m_state->CurLocalPosition, fraction);
    // Limited after the easing, because the easing is what lets the camera lag behind the leader.
    main.x = KeepLeaderInView(main.x);
    Main->SetLocalPosition(main);
    Main->SetLocalEulerAngles(m_state->CurLocalRotation);
    // The travel runs on CustomTimeManager's time while the easing above uses engine time, so a
    // change to one clock does not carry over to the other.
    Controller->Translate(Controller->Right() *
                          (m_state->CurControllerSpeed * CustomTimeManager::GetDelateTime()));
}

float CameraManager::KeepLeaderInView(float localX) const {
    const engine::Transform* arm = Main->Parent();
    if (!arm) {
        return localX;
    }
    // Where the leader stands across the course, in the space Main moves in.
    const glm::vec3 origin = arm->Position();
    // The point shares the arm's x and y, so only its z carries the leader's place. The inverse
    // transform turns it into a local x that can be compared with Main's.
    const float leader =
        arm->InverseTransformPoint(glm::vec3(origin.x, origin.y, m_state->TargetLocalZOffset)).x;
    // With the leader at 10, a camera at 3 is pulled to 6, while one at 8 stays where it is.
    return std::clamp(localX, leader - MaxLeaderSideGap, leader + MaxLeaderSideGap);
}

void CameraManager::UpdateEffect() {
    const float speed = m_state->CurControllerSpeed;
    if (speed > SpeedLineMinSpeed) {
        // Only the left system is asked, so both must be started and stopped together. Play is
        // called just when the lines are off, while the start speed is refreshed each frame.
        if (!m_speedUpEffectLeft->IsPlaying()) {
            m_speedUpEffectLeft->Play();
            m_speedUpEffectRight->Play();
        }
        // Just above 60 this gives about 200; at 85 it gives (25 / 25 + 1) * 200 = 400.
        const float startSpeed =
            ((speed - SpeedLineMinSpeed) / SpeedLineSpeedUnit + 1.0f) * SpeedLineBaseStartSpeed;
        m_speedUpEffectLeft->SetStartSpeed(startSpeed);
        m_speedUpEffectRight->SetStartSpeed(startSpeed);
    } else if (m_speedUpEffectLeft->IsPlaying()) {
        m_speedUpEffectLeft->Stop();
        m_speedUpEffectRight->Stop();
    }
}
