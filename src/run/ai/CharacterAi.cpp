/*
 * Drives a shown character tick by tick. Showing it picks the standing or the running kind; Update
 * then measures its offset from the leader and goes through state, dodge, yaw, scale, movement and
 * item drops in that order. The steps talk through m_state, so a state change or new yaw already
 * shapes the same tick's movement. Hits and catches come in from outside and change the same
 * values. Showing a not-found character starts the level's save-character phase, and the timer,
 * the leader passing, the final hit or a catch ends it.
 */
#include "run/ai/CharacterAi.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "frame/CustomTimeManager.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/leader/CharacterController.h"
#include "run/state/RunStateManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr float DeadEffectTime = 2.0f;
constexpr float TutorialAvoidWaitTime = 1.5f;
// |dz| below which the leader lines up behind the animal and a dodge is readied.
constexpr float LineUpDistance = 3.0f;
// Beyond these |z| a dodge turns toward the middle, stops turning outward, and the yaw is dropped.
constexpr float MiddleSideZ = 10.0f;
constexpr float EdgeTurnZ = 15.0f;
constexpr float EdgeYawZ = 20.0f;
// The smallest cosine of the yaw the forward step divides by.
constexpr float MinYawCosine = 0.1f;

// The target and rate factor of the speed share in each state.
struct SpeedRule {
    float Target;
    float Rate;
};

// A missing item pool is written once per game; the drops are skipped.
struct MissingItemPoolNote {
    bool Logged = false;
};

RunStateManager& Run() {
    return RunStateManager::Current();
}

// Lands exactly on the target once it is within reach, so it never swings past. With a turn rate
// of 50 and a tick of 0.02 s, a yaw going from 0 to 30 moves by 1 degree.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

// The added one makes the upper bound inclusive, so RandomInt(0, 1) can give either number.
int RandomInt(int minInclusive, int maxInclusive) {
    return engine::Random::Get().Range(minInclusive, maxInclusive + 1);
}

SpawnPool* ItemPool() {
    const PoolManager* pools = PoolManager::Find();
    SpawnPool* pool = pools ? pools->GetSpawnPool(ObjectType::Item) : nullptr;
    MissingItemPoolNote& note = GameContext::Current().Get<MissingItemPoolNote>();
    if (!pool && !note.Logged) {
        note.Logged = true;
        engine::Log::Warning("CharacterAi: the scene has no Item pool; the character drops no items");
    }
    return pool;
}

void SpawnItem(std::string_view name, const glm::vec3& position) {
    if (SpawnPool* pool = ItemPool()) {
        pool->Load(name, position, engine::Transform::FromEuler(glm::vec3(0.0f)));
    }
}

// Missing data counts as an unfinished tutorial, which gives the dodge its fixed wait.
bool TutorialFinished() {
    const DataManager* data = DataManager::Instance();
    const GameData* game = data ? data->GetGameData() : nullptr;
    return game && game->HasFinishTutorial;
}

} // namespace

CharacterAi::CharacterAi(engine::Transform& transform, int elementId, int characterId)
    : m_transform(&transform), m_elementId(elementId), m_characterId(characterId) {}

void CharacterAi::Activity() {
    MainManager* main = MainManager::Find();
    CharacterManager* queue = main ? main->Character : nullptr;
    engine::Transform* leader = queue ? queue->Controller.Transform.Get() : nullptr;
    // A raw pointer into the character manager's controller, so that manager has to outlive its
    // use here. Without a leader both links are cleared, so none is left over from an earlier
    // showing.
    m_controllerState = leader ? &queue->Controller.ControllerState : nullptr;
    m_controlTransform = leader;
    Show();
}

void CharacterAi::Activity(const CharacterControllerState& controllerState,
                           engine::Transform& controlTransform) {
    m_controllerState = &controllerState;
    m_controlTransform = &controlTransform;
    Show();
}

void CharacterAi::Show() {
    m_activity = true;
    // The data manager and its character data have to be loaded before a character is shown.
    CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    // Read once per showing. OnCached later goes by this copy, even if the character's data has
    // changed by then.
    m_finded = characters.GetCharacterElementData(m_characterId).Finded;
    m_state.MaxCrazeLevel = characters.GetCharacterCrazyLevel(m_characterId);
    m_state.CurCrazeLevel = m_state.MaxCrazeLevel;
    m_state.CrazyState = AiCrazyState::Normal;
    m_state.AiState = AiState::StaticShow;
    if (m_finded) {
        m_state.AiType = AiType::Static;
        // Current and target scale are set together, so the character appears at full size with no
        // scale change running.
        m_state.CurScale = m_state.TargetScale = 1.0f;
    } else {
        m_state.AiType = AiType::Dynamics;
        m_state.CurScale = m_state.TargetScale = CrazyScale;
        Run().Level->StartSaveCharacter();
    }
}

void CharacterAi::Update() {
    engine::Transform* self = m_transform.Get();
    const engine::Transform* leader = m_controlTransform.Get();
    // With any link missing the whole tick is skipped, timers included, so the character freezes
    // instead of running on unseen.
    if (!m_activity || !self || !leader || !m_controllerState) {
        return;
    }
    const float dt = CustomTimeManager::GetDelateTime();
    const glm::vec3 leaderPosition = leader->Position();
    const glm::vec3 position = self->Position();
    // Negative while the character is ahead: a leader at x 100 and a character at x 300 give -200.
    const float dx = leaderPosition.x - position.x;
    const float dz = leaderPosition.z - position.z;
    UpdateState(dx, dt);
    UpdateAvoid(dz, position.z, dt);
    UpdateRotation(position.z, dt);
    UpdateScale(dt);
    UpdatePosition(dx, dt);
    // Reads the position again, because UpdatePosition has just moved the character and an item
    // should drop at its new place.
    UpdateSpecialItem(self->Position(), dt);
    Run().Character->UpdateCrazyCharacterState(m_characterId, m_state.CurCrazeLevel);
}

// The checks run in sequence, and a later one sees the state an earlier one set. If the time runs
// out at dx -205, the character turns to RunArray and, being beyond -200, hides in the same tick.
void CharacterAi::UpdateState(float dx, float dt) {
    if (m_state.AiState == AiState::Crazy) {
        m_state.CharacterCrazyTime -= dt;
        if (m_state.CharacterCrazyTime <= 0.0f) {
            Run().Level->EndSaveCharacter();
            m_state.AiState = AiState::RunArray;
        }
    }
    if (dx < HideAheadDistance && m_state.AiState == AiState::RunArray) {
        Hide();
    }
    // Starts once the leader is less than 220 behind. Only the running kind breaks out; a found
    // character keeps standing.
    if (dx > StartCrazyDistance && m_state.AiState == AiState::StaticShow &&
        m_state.AiType == AiType::Dynamics) {
        m_state.AiState = AiState::Crazy;
        m_state.CurSpeedScale = CrazyStartSpeedScale;
        m_state.CharacterCrazyTime = CrazyTime;
    }
    // The leader has drawn past. If the timer ended the run above, the state is no longer Crazy,
    // so the phase is not ended twice in one tick.
    if (dx > 0.0f && m_state.AiState == AiState::Crazy) {
        Run().Level->EndSaveCharacter();
        m_state.AiState = AiState::RunArray;
    }
    // Covers standing and dizzy characters too; only one that has joined the queue is kept.
    if (dx > HideBehindDistance && m_state.AiState != AiState::Cached) {
        Hide();
    }
}

void CharacterAi::Hide() {
    m_state.AiState = AiState::Hide;
    NotificationUtil::HideCharacterElement(m_elementId);
}

float CharacterAi::AvoidWaitTime() const {
    if (!TutorialFinished()) {
        return TutorialAvoidWaitTime;
    }
    // With an even draw, four in ten dodges start without a wait, three in ten wait 0.1 to 1.0 s,
    // and three in ten wait 1.1 to 1.5 s.
    const int r = RandomInt(0, 9);
    if (r >= 6) {
        return 0.0f;
    }
    if (r >= 3) {
        return static_cast<float>(RandomInt(1, 10)) * 0.1f;
    }
    return static_cast<float>(RandomInt(11, 15)) * 0.1f;
}

// Separate checks instead of a switch let one tick pass through several steps. With a wait of
// zero, Normal becomes ReadyForAvoid, StartAvoid and Avoid at once.
void CharacterAi::UpdateAvoid(float dz, float z, float dt) {
    if (m_state.AiState != AiState::Crazy) {
        m_state.TargetRotationY = 0.0f;
        return;
    }
    if (std::fabs(dz) < LineUpDistance && m_state.CrazyState == AiCrazyState::Normal) {
        m_state.CrazyState = AiCrazyState::ReadyForAvoid;
        m_state.CharacterAvoidWaitTime = AvoidWaitTime();
    }
    if (m_state.CrazyState == AiCrazyState::ReadyForAvoid && m_state.CharacterAvoidWaitTime >= 0.0f) {
        m_state.CharacterAvoidWaitTime -= dt;
        if (m_state.CharacterAvoidWaitTime <= 0.0f) {
            m_state.CrazyState = AiCrazyState::StartAvoid;
        }
    }
    if (m_state.CrazyState == AiCrazyState::StartAvoid) {
        m_state.CrazyState = AiCrazyState::Avoid;
        const float angle = static_cast<float>(RandomInt(25, 34));
        bool turnToMinusZ = RandomInt(0, 1) == 0;
        // Near a side the random choice is overruled. A positive yaw leads toward minus z, so at z
        // 12 the angle is always positive and brings the character back to the middle.
        if (z > MiddleSideZ) {
            turnToMinusZ = true;
        } else if (z < -MiddleSideZ) {
            turnToMinusZ = false;
        }
        m_state.TargetRotationY = turnToMinusZ ? angle : -angle;
        m_state.CharacterAvoidOffset = static_cast<float>(RandomInt(8, 13));
    }
    // If the leader has moved further sideways than the offset during the wait, the dodge ends in
    // the tick it began, before any turning.
    if (m_state.CrazyState == AiCrazyState::Avoid && std::fabs(dz) > m_state.CharacterAvoidOffset) {
        m_state.CrazyState = AiCrazyState::Normal;
        m_state.TargetRotationY = 0.0f;
    }
    // Acts only when current and target yaw both point outward. At z 16 with both at -30, the
    // target becomes 0 and the yaw eases back. The step stays Avoid, so no new dodge starts until
    // the sideways gap exceeds the offset.
    const bool outwardToPlusZ =
        z > EdgeTurnZ && m_state.CurRotationY < 0.0f && m_state.TargetRotationY < 0.0f;
    const bool outwardToMinusZ =
        z < -EdgeTurnZ && m_state.CurRotationY > 0.0f && m_state.TargetRotationY > 0.0f;
    if (outwardToPlusZ || outwardToMinusZ) {
        m_state.TargetRotationY = 0.0f;
    }
}

void CharacterAi::UpdateRotation(float z, float dt) {
    if (m_state.AiState == AiState::Crazy) {
        m_state.CurRotationY =
            MoveTowards(m_state.CurRotationY, m_state.TargetRotationY, m_state.RotationYSpeed * dt);
        // Past this edge easing back would take too long, so an outward yaw is dropped at once.
        if ((z > EdgeYawZ && m_state.CurRotationY < 0.0f) || (z < -EdgeYawZ && m_state.CurRotationY > 0.0f)) {
            m_state.CurRotationY = 0.0f;
        }
    } else {
        m_state.CurRotationY = 0.0f;
    }
    m_transform->SetRotation(engine::Transform::FromEuler(glm::vec3(0.0f, m_state.CurRotationY, 0.0f)));
}

void CharacterAi::UpdateScale(float dt) {
    // Goes on falling below zero after a change has ended; the clamp makes that a share of zero,
    // and the last check keeps the scale on its target.
    m_state.CurLastScaleTime -= dt;
    // The share of the scale time still to run; with no scale time there is nothing to run.
    const float rate = m_state.CurGlobalScaleTime > 0.0f
                           ? std::clamp(m_state.CurLastScaleTime / m_state.CurGlobalScaleTime, 0.0f, 1.0f)
                           : 0.0f;
    // The smooth-step reaches its end at the whole share: full speed at the start.
    m_state.CurScaleSpeed =
        rate < 1.0f ? Util::ParaboleLerp(0.0f, m_state.MaxScaleSpeed, m_state.MaxScaleSpeed, 1.0f, rate)
                    : m_state.MaxScaleSpeed;
    m_state.CurScale = MoveTowards(m_state.CurScale, m_state.TargetScale, m_state.CurScaleSpeed * dt);
    // Stepping the slowing speed frame by frame falls a little short of the change; once its
    // time is up the scale stands at its target.
    if (m_state.CurLastScaleTime <= 0.0f) {
        m_state.CurScale = m_state.TargetScale;
    }
}

void CharacterAi::UpdatePosition(float dx, float dt) {
    SpeedRule rule{0.0f, 1.0f};
    switch (m_state.AiState) {
    case AiState::Crazy:
        // The share climbs slowly: at the default 0.055 per second, going from the starting 0.47
        // to 1.0 takes about 9.6 s, during which the leader gains on the character.
        rule = {1.0f, 1.0f};
        break;
    case AiState::Dizzy:
        rule = {0.6f, 10.0f};
        break;
    case AiState::RunArray:
        // Still ahead, it speeds up toward nine times the leader's speed and runs off; once
        // passed, it drops to a tenth and falls behind. Either way it reaches one of the hide
        // distances.
        rule = dx < 0.0f ? SpeedRule{9.0f, 12.0f} : SpeedRule{0.1f, 10.0f};
        break;
    case AiState::StaticShow:
    case AiState::Hide:
    case AiState::Cached:
        // Stops at once instead of slowing down; the rule's zero target then keeps the share
        // there.
        m_state.CurSpeedScale = 0.0f;
        break;
    }
    m_state.TargetSpeedScale = rule.Target;
    m_state.CurSpeedScale = MoveTowards(m_state.CurSpeedScale, m_state.TargetSpeedScale,
                                        rule.Rate * dt * m_state.SpeedScaleSpeed);
    // Along its own forward axis, so that its progress along the run is the leader's
    // speed times its share whatever its yaw.
    const float cosine = std::max(std::cos(glm::radians(m_state.CurRotationY)), MinYawCosine);
    const float step = m_controllerState->CurXSpeed / cosine * m_state.CurSpeedScale * dt;
    m_transform->Translate(m_transform->Right() * step);
}

void CharacterAi::UpdateSpecialItem(const glm::vec3& position, float dt) {
    const bool saving = Run().Game->State == RunGameStateType::Play &&
                        Run().Level->CurAiType() == RunLevelStateType::SaveCharacter;
    if (!saving || m_state.AiType != AiType::Dynamics || m_state.AiState != AiState::Crazy) {
        return;
    }
    // Counts down only while the phase and the character's state allow drops. It starts at zero,
    // so the first such tick drops an item at once.
    m_state.PlaceSpecialItemLastTime -= dt;
    if (m_state.PlaceSpecialItemLastTime > 0.0f) {
        return;
    }
    // With the default unit of 0.1 the next drop comes after 0.5 to 0.9 s. The item's z is drawn
    // from -10 to 10 across the course, not taken from the character.
    m_state.PlaceSpecialItemLastTime = m_state.PlaceSpecialItemUnitTime * static_cast<float>(RandomInt(5, 9));
    SpawnItem("specialItem", glm::vec3(position.x, position.y, static_cast<float>(RandomInt(0, 20) - 10)));
}

void CharacterAi::OnHit() {
    const bool running = m_state.AiState == AiState::Crazy || m_state.AiState == AiState::RunArray;
    if (!running || m_state.AiType != AiType::Dynamics || m_state.CurCrazeLevel <= 0) {
        return;
    }
    // With three levels, the first two hits only count down and the third brings the character
    // down. After that the state is no longer a running one, so further hits are ignored.
    --m_state.CurCrazeLevel;
    if (m_state.CurCrazeLevel > 0) {
        return;
    }
    SetTargetScale(1.0f);
    if (m_characterId == BoxItemCharacterId) {
        // Copied before Hide, whose notification may take the model away. The handle is resolved
        // again below for the same reason, while the box item still gets its place.
        const glm::vec3 position = m_transform ? m_transform->Position() : glm::vec3(0.0f);
        Hide();
        if (const engine::Transform* model = m_transform.Get()) {
            NotificationUtil::EffectAdd("characterDeadEffect", model->Position(), model->Rotation(),
                                        DeadEffectTime, nullptr);
        }
        SpawnItem("boxItem", position);
    } else {
        m_state.AiState = AiState::Dizzy;
    }
    // A character hit in RunArray has already ended the phase in UpdateState, so this call can be
    // the second for one showing.
    Run().Level->EndSaveCharacter();
}

void CharacterAi::OnCached() {
    m_state.AiState = AiState::Cached;
    // A level of zero means OnHit has already ended the phase for a character that was shot down.
    if (!m_finded && m_state.CurCrazeLevel != 0) {
        Run().Level->EndSaveCharacter();
    }
}

void CharacterAi::SetTargetScale(float targetScale) {
    m_state.TargetScale = targetScale;
    // The smooth-step's mean is half its top speed, so the change takes twice the time at top speed.
    m_state.CurGlobalScaleTime =
        m_state.MaxScaleSpeed > 0.0f
            ? std::fabs(m_state.TargetScale - m_state.CurScale) / m_state.MaxScaleSpeed * 2.0f
            : 0.0f;
    m_state.CurLastScaleTime = m_state.CurGlobalScaleTime;
}

float CharacterAi::GetSpeedScale() const {
    return m_state.CurSpeedScale * (m_controllerState ? m_controllerState->CurSpeedScale : 1.0f);
}
