/*
 * Steers the leader by how far the finger moved since the last frame, not by how far it is from
 * where it first touched. Update ticks the input: it rereads the steering setting, notes whether
 * there is a touch, moves the leader through ControllerMove and, when the touch ends, hands over
 * to EndTouch, which straightens the leader and lets OnSwipeEnd release a ready ability. The press
 * anchor and its first-press flag link the frames of one drag, and OnFocus and EndTouch both clear
 * them. Update does nothing until Init or OnFocus has set m_hasInit.
 */
#include "run/input/InputManager.h"

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"

#include <algorithm>
#include <cmath>

namespace {

// From `from` towards `to` by `fraction` (clamped to 0..1) along the shorter arc, in degrees.
float LerpAngle(float from, float to, float fraction) {
    // The remainder is brought into a half turn either way: from 350 to 20 gives -330, then 30, so
    // the turn runs forward through 0 and not back through 330 degrees.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return from + delta * std::clamp(fraction, 0.0f, 1.0f);
}

} // namespace

// The config is held by value, so the steering unit written by ApplyHandleSetting changes this
// copy and leaves the global one as it was.
InputManager::InputManager() : m_config(GameGlobalConfig::Instance()->GlobalInputConfig) {
    m_state.Init();
    ApplyHandleSetting();
}

void InputManager::Init() {
    m_state.Init();
    m_hasInit = true;
}

void InputManager::OnFocus() {
    m_hasInit = false;
    m_state.Init();
    // A drag cut off by the pause (its touch canceled, never ended) must not carry its
    // last position into the next one.
    firstPressPosition = glm::vec2(0.0f);
    isFirstPress = true;
    m_hasInit = true;
}

// A stored value that is none of the three settings (a damaged store) steers as the default
// setting, Middle, which is also what the pause screen's switch shows for it.
void InputManager::ApplyHandleSetting() {
    const SettingData* settings = DataManager::Instance()->GetSettingData();
    HandleType handle = settings ? settings->HandleType() : HandleType::Middle;
    if (static_cast<int>(handle) < static_cast<int>(HandleType::Low) ||
        static_cast<int>(handle) > static_cast<int>(HandleType::High)) {
        handle = HandleType::Middle;
    }
    // ControllerMove divides by this unit, so a smaller unit moves the leader further for the same
    // drag.
    m_config.XInputUnit = SettingData::SteeringUnitOf(handle);
}

void InputManager::Update() {
    if (!m_hasInit) {
        return;
    }
    const engine::Input& input = engine::Input::Get();
    if (input.GetBackKeyDown()) {
        NotificationUtil::NoArgsMessage(MessageType::OnClickAndroidBackButton);
    }
    ApplyHandleSetting();
    m_state.LastFrameTouch = m_state.CurFrameTouch;
    m_state.CurFrameTouch = input.GetMouseButton(0) || input.TouchCount() > 0;
    // The mouse button wins over a touch when both are down, so a frame steers from one position
    // at most.
    if (input.GetMouseButton(0)) {
        ControllerMove(input.MousePosition());
    } else if (input.TouchCount() > 0) {
        ControllerMove(input.GetTouch(0).Position);
    }
    // This comes after the move, so a touch in its Ended phase still steers by its last offset
    // before the leader is straightened.
    if (input.GetMouseButtonUp(0) ||
        (input.TouchCount() > 0 && input.GetTouch(0).Phase == engine::TouchPhase::Ended)) {
        EndTouch();
    }
}

void InputManager::SetLeaderTransform(engine::Transform* leader) {
    m_characterControllerTransform = leader;
}

engine::Transform* InputManager::LeaderTransform() const {
    // In the run scene the leader is the queue's; a test may set one of its own.
    if (const MainManager* main = MainManager::Find(); main && main->Character) {
        return main->Character->Controller.Transform.Get();
    }
    return m_characterControllerTransform.Get();
}

bool InputManager::CanControl() const {
    const RunStateManager& states = RunStateManager::Current();
    return states.Game->State == RunGameStateType::Play && !states.Ability->RockActivity;
}

void InputManager::ControllerMove(glm::vec2 touchPos) {
    engine::Transform* leader = LeaderTransform();
    if (!leader || !CanControl()) {
        return;
    }
    // The first position of a drag becomes its own anchor, which makes the first offset zero;
    // otherwise the leader would jump by the distance from the old anchor.
    if (isFirstPress) {
        isFirstPress = false;
        firstPressPosition = touchPos;
    }
    const glm::vec2 offset = touchPos - firstPressPosition;
    firstPressPosition = touchPos;
    const float frameTime = engine::Time::DeltaTime();
    // A drag to the right lowers z. With a unit of 2 and a scale of 1, 10 pixels in a 0.02 s frame
    // give -(0.02 * 10) / 2 = -0.1.
    const float dz = -(frameTime * offset.x) / m_config.XInputUnit * m_config.XInputScale;
    glm::vec3 position = leader->Position();
    position.z = std::clamp(position.z + dz, -MaxSideReach, MaxSideReach);
    leader->SetPosition(position);
    float angle = 0.0f;
    if (offset.x > TiltThreshold) {
        angle = TiltAngle;
    } else if (offset.x < -TiltThreshold) {
        angle = -TiltAngle;
    }
    // At a frame time of 0.02 s the lean covers 0.02 * 5 = 0.1 of the way, so from 0 towards 20
    // degrees it turns 2. A finger held still aims at 0 and the leader eases upright.
    const float yaw = LerpAngle(leader->EulerAngles().y, angle, frameTime * TiltRate);
    leader->SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
}

// The leader is straightened even while control is blocked; OnSwipeEnd makes its own check before
// it touches the ability.
void InputManager::EndTouch() {
    firstPressPosition = glm::vec2(0.0f);
    if (engine::Transform* leader = LeaderTransform()) {
        leader->SetEulerAngles(glm::vec3(0.0f));
    }
    isFirstPress = true;
    OnSwipeEnd();
}

void InputManager::OnSwipeEnd() {
    if (!CanControl()) {
        return;
    }
    RunStateManager& states = RunStateManager::Current();
    RunAbilityState& ability = *states.Ability;
    if (ability.CurAbilityCollectState != AbilityCollectState::Ready) {
        return;
    }
    // This type is released and ended in one go, while Normal below is released and announced but
    // not ended here. Other types do nothing when the finger lifts.
    if (ability.AbilityType == RunLevelStateType::SaveCharacter) {
        ability.ReleaseAbility();
        states.Record->AddCastSpecialItemNum(1);
        NotificationUtil::NoArgsMessage(MessageType::BulletFly);
        ability.EndAbility();
    } else if (ability.AbilityType == RunLevelStateType::Normal) {
        ability.ReleaseAbility();
        NotificationUtil::NoArgsMessage(MessageType::BuffCurActivityAdd);
    }
}
