/*
 * Runs the queue of animals: bus messages change its members and buffs, and Update turns the
 * result into placement, speed and protection for the frame. Three parallel lists hold the members
 * from head to tail, and a member's index is also its slot in the path cache that places it. The
 * element cache owns the animals, so the lists hold ids that are looked up on use. Init builds the
 * store and binds the handlers, and InitHeadCharacter then puts the first runner into the queue. A
 * theme change goes through StartChangeTheme, UpdateTheme and FinishChangeTheme in that order.
 */
#include "run/character/CharacterManager.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/types/AudioType.h"
#include "run/ai/CharacterCageAi.h"
#include "run/camera/CameraManager.h"
#include "run/state/RunAbilityState.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunGameState.h"
#include "run/state/RunLevelState.h"
#include "run/state/RunRecordState.h"
#include "run/state/RunStateManager.h"
#include "services/AnalyticsManager.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

RunStateManager& Run() {
    return RunStateManager::Current();
}

const CharacterConfig& Config() {
    return GameGlobalConfig::Instance()->GlobalCharacterConfig;
}

// The overlay starts with a tint alpha of 0, so it adds nothing until Update raises it. The alpha
// of the configured tint is replaced by 1.
std::shared_ptr<engine::Material> MakeTipMaterial(const glm::vec4& tint) {
    auto material = std::make_shared<engine::Material>(glm::vec4(tint.x, tint.y, tint.z, 1.0f));
    material->SetColor("_TintColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    material->SetTransparent(true);
    return material;
}

// Shared by all managers and asked anew at each use, so no camera pointer is held here between
// calls.
CharacterManager::CameraSource g_cameraSource = nullptr;

// The run scene's camera manager; null until the run-scene driver names it.
const CameraManager* RunCamera() {
    return g_cameraSource ? g_cameraSource() : nullptr;
}

// The run camera's transforms, null while the run scene has no camera manager.
engine::Transform* CameraTransform(bool uiCamera) {
    const CameraManager* camera = RunCamera();
    if (!camera) {
        return nullptr;
    }
    return uiCamera ? camera->Ui.Get() : camera->Main.Get();
}

} // namespace

void CharacterManager::SetCameraSource(CameraSource source) {
    g_cameraSource = source;
}

CharacterManager::CharacterManager()
    : m_config(Config()), Controller(m_config.ControllerParameters, m_config.BaseScale),
      m_stateCache(*Controller.Transform, m_config.StateCacheMaxNumber, m_config.QueueMaxSize,
                   m_config.QueueElementOffset, m_config.BaseScale),
      m_tipMaterial(MakeTipMaterial(m_config.CharacterBigHideTipMaterial)),
      m_elementCache(m_config.ElementCacheSize, m_config.BaseScale, m_tipMaterial),
      Buff(m_config.BuffConfig) {
    // Several joins can come before a trim, so the lists get room for two members beyond
    // QueueMaxSize. This is capacity and no limit; a longer queue just reallocates.
    const auto slots = static_cast<std::size_t>(m_config.QueueMaxSize) + 2;
    m_curQueueList.reserve(slots);
    m_curQueueListCharacterId.reserve(slots);
    m_curQueueListCharacterTypeId.reserve(slots);
}

template <MessageType Message, auto Handler>
void CharacterManager::Bind() {
    AddEventHandler(Message, EventHandler::Of<Message, Handler>(this));
}

// Builds the handler from the same message, method and object as Bind, which is what lets the bus
// find the entry to remove.
template <MessageType Message, auto Handler>
void CharacterManager::Unbind() {
    RemoveEventHandler(Message, EventHandler::Of<Message, Handler>(this));
}

// One table serves both directions, so a message added here is bound and unbound alike. The choice
// is made at compile time.
template <bool Add>
void CharacterManager::Handlers() {
    using M = MessageType;
    using C = CharacterManager;
    const auto each = [this]<M Message, auto Handler>() {
        if constexpr (Add) {
            Bind<Message, Handler>();
        } else {
            Unbind<Message, Handler>();
        }
    };
    each.template operator()<M::CharacterCollider, &C::OnCharacterCollider>();
    each.template operator()<M::CharacterQueueAdd, &C::OnCharacterQueueAdd>();
    each.template operator()<M::CharacterQueueMinus, &C::OnCharacterQueueMinus>();
    // Both ways of joining, a catch and a clone, end in the same trim.
    each.template operator()<M::CharacterQueueAddFinish, &C::OnTrim>();
    each.template operator()<M::CharacterCloneFinish, &C::OnTrim>();
    each.template operator()<M::HideCharacterElement, &C::OnHideCharacterElement>();
    each.template operator()<M::BullColliderCharacter, &C::OnBullColliderCharacter>();
    each.template operator()<M::ChomperColliderCharacter, &C::OnChomperColliderCharacter>();
    each.template operator()<M::ShowNextCharacter, &C::OnShowNextCharacter>();
    each.template operator()<M::UpdateCharacterStateCache, &C::OnUpdateStateCache>();
    each.template operator()<M::BulletFly, &C::OnBulletFly>();
    each.template operator()<M::BulletColliderCharacter, &C::OnBulletColliderCharacter>();
    each.template operator()<M::BuffAdd, &C::OnBuffRegister>();
    each.template operator()<M::BuffCurActivityAdd, &C::OnBuffCurActivityAdd>();
    each.template operator()<M::BuffStart, &C::OnBuffStart>();
    each.template operator()<M::BuffStartAnimatorStart, &C::OnBuffStartAnimatorStart>();
    each.template operator()<M::BuffStartAnimatorFinish, &C::OnBuffStartAnimatorFinish>();
    each.template operator()<M::BuffStartRecovery, &C::OnBuffStartRecovery>();
    each.template operator()<M::BuffEnd, &C::OnBuffEnd>();
    each.template operator()<M::BuffEndAnimatorStart, &C::OnBuffEndAnimatorStart>();
    each.template operator()<M::BuffEndAnimatorFinish, &C::OnBuffEndAnimatorFinish>();
    each.template operator()<M::RockBuffStartSpeedUp, &C::OnRockBuffStartSpeedUp>();
}

// Leaves the queue empty: the start character waits in LastRestCharacterList until
// InitHeadCharacter shows it and lets it join. Update does nothing before m_hasInit is set.
void CharacterManager::Init() {
    m_curQueueList.clear();
    m_curQueueListCharacterId.clear();
    m_curQueueListCharacterTypeId.clear();
    Controller.Reset();
    m_stateCache.Reset();
    m_elementCache.FirstInitHeadCharacter();
    Buff.Init();
    // Unbinding first keeps a second Init without a Reset from leaving two bindings for one
    // message.
    Handlers<false>();
    Handlers<true>();
    m_hasInit = true;
}

// Stops the frame work and the messages but keeps the lists and elements as they are; the next
// Init clears them.
void CharacterManager::Reset() {
    m_hasInit = false;
    Handlers<false>();
}

// The order matters: the head's ability feeds the buffs, the buffs feed the speed and protections,
// the controller then moves, and the members copy the result before they run their own frame.
void CharacterManager::Update() {
    if (!m_hasInit) {
        return;
    }
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    m_stateCache.UpdateCharacterOffset(m_curQueueListCharacterId);
    float addTime = 0.0f;
    // An empty queue or a negative head id has no ability, so the current buff type is cleared and
    // no time is added.
    if (m_curQueueList.empty() || m_curQueueListCharacterId.front() < 0) {
        Buff.CurActivityType = BuffType::NullBuff;
    } else {
        Buff.CurActivityType = characters.GetCharacterAbilityType(m_curQueueListCharacterId.front());
        addTime = characters.GetCharacterAbilityAddTime(m_curQueueListCharacterId.front());
    }
    Buff.SetBuffTimeAdd(addTime);
    Controller.ControllerState.CurAbleSpeedScale = 1.0f;

    Buff.Update();
    // The three factors multiply: 1.5 for speeding up, 0.5 for slowing down and 1 for the rock
    // would give 0.75. Without members the scale is a plain 1.
    Controller.ControllerState.CurBuffSpeedScale = m_curQueueList.empty()
                                                       ? 1.0f
                                                       : Buff.BuffRadio(BuffType::SpeedUpBuff) *
                                                             Buff.BuffRadio(BuffType::SpeedDownBuff) *
                                                             Buff.BuffRadio(BuffType::RockBuff);
    const bool god = Buff.BuffActivity(BuffType::GlobalGodBuff);
    const bool water = Buff.BuffActivity(BuffType::ImmuneWaterBuff);
    const bool rock = Buff.BuffActivity(BuffType::RockBuff);
    // Big time is passed as false for the whole queue and then set on the head alone. This clears
    // it from a member that was head in the last frame and has since moved back.
    for (const int id : m_curQueueList) {
        m_elementCache.GetCharacterElement(id)->UpdateBuffTime(god, false, water, rock);
    }
    if (!m_curQueueList.empty()) {
        m_elementCache.GetCharacterElement(m_curQueueList.front())->State.BigTime =
            Buff.BuffActivity(BuffType::BigBuff);
    }
    Run().Ability->RockActivity = rock;

    if (!m_curQueueList.empty() && m_tipMaterial) {
        // Maps the sine from -1..1 to an alpha of 0..0.2, so a sine of 0 gives 0.1. The material
        // is shared by the members, so one write makes them all flicker together.
        const float alpha = Buff.BuffNeedTip()
                                ? (std::sin(static_cast<float>(engine::Time::Frame())) + 1.0f) * 0.5f * 0.2f
                                : 0.0f;
        m_tipMaterial->SetColor("_TintColor", glm::vec4(1.0f, 1.0f, 1.0f, alpha));
    }

    // The leader takes the scale of slot 0, so it follows the grow and shrink animations of the
    // head.
    Controller.UpdateScale(m_stateCache.GetGameCharacterScaleAt(0).x);
    Controller.Update();

    // The path cache places QueueMaxSize slots; the trim keeps the queue within them.
    const std::size_t placed =
        std::min(m_curQueueList.size(), static_cast<std::size_t>(m_config.QueueMaxSize));
    // Writes the placement before the elements update, so they act on this frame's values. Members
    // past the last slot keep their earlier placement until the trim removes them. Just the head
    // shows a trail.
    for (std::size_t i = 0; i < placed; ++i) {
        CharacterElementState& state = m_elementCache.GetCharacterElement(m_curQueueList[i])->State;
        const int slot = static_cast<int>(i);
        state.CurPosition = m_stateCache.GetGameCharacterPositionAt(slot);
        state.CurRotation = m_stateCache.GetGameCharacterRotationAt(slot);
        state.CurScale = m_stateCache.GetGameCharacterScaleAt(slot);
        state.CurSpeedScale = Controller.ControllerState.CurSpeedScale;
        state.ShowTrail = i == 0;
    }
    m_elementCache.Update(Controller.ControllerState.CurSpeedScale);
    // Measured from the leader's position after its move in this frame.
    m_elementCache.DisactivityUnuseCharacter(Controller.Transform->Position().x);

    // Published last, so readers of the run state get the lists and buff rate as they stand after
    // this frame's changes.
    Run().Character->UpdateQueueList(m_curQueueListCharacterId, m_curQueueListCharacterTypeId);
    Run().Character->UpdateCharacterCacheState(m_elementCache.IsCharacterElementCacheHasUnfindedCharacter());
    Run().Record->BuffStateRate = Buff.CurBuffKeepRate();
}

int CharacterManager::InCharacterQueueOrder(int id) const {
    for (std::size_t i = 0; i < m_curQueueList.size(); ++i) {
        if (m_curQueueList[i] == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Moves the leader onto the head of the path and shifts the camera parent by the same distance in
// x. The old x must be read first: going from 10 to 12.5 moves the camera by 2.5.
void CharacterManager::ControllerPositionChange() {
    engine::Transform& leader = *Controller.Transform;
    const float oldX = leader.Position().x;
    leader.SetPosition(m_stateCache.GetHeadPosition());
    NotificationUtil::CameraParentMove(leader.Position().x - oldX);
}

// A new member becomes the head and the others move back one slot. The three lists must change
// together, since Update pairs them by index.
void CharacterManager::InsertHead(const CharacterElement& element) {
    m_curQueueList.insert(m_curQueueList.begin(), element.Id);
    m_curQueueListCharacterId.insert(m_curQueueListCharacterId.begin(), element.CharacterId);
    m_curQueueListCharacterTypeId.insert(m_curQueueListCharacterTypeId.begin(), element.CharacterTypeId);
}

// The index must be inside the lists; it is not checked here, so callers look it up first.
void CharacterManager::RemoveAt(std::size_t index) {
    const auto offset = static_cast<std::ptrdiff_t>(index);
    m_curQueueList.erase(m_curQueueList.begin() + offset);
    m_curQueueListCharacterId.erase(m_curQueueListCharacterId.begin() + offset);
    m_curQueueListCharacterTypeId.erase(m_curQueueListCharacterTypeId.begin() + offset);
}

void CharacterManager::RunSound(AudioChangeType type, engine::Transform* parent) {
    NotificationUtil::SoundChange(GlobalStringConst::GetString(AudioType::CharacterRun), type, parent);
}

void CharacterManager::OnCharacterCollider(CharacterColliderEventArgs& e) {
    if (CharacterElement* element = m_elementCache.GetCharacterElement(e.CharacterElementId)) {
        element->Collider(e.Collider);
    }
}

// Joins a caught animal as the new head. A repeated message for a member is logged and dropped, so
// one contact reported twice cannot put the same id into the queue twice.
void CharacterManager::OnCharacterQueueAdd(CharacterQueueAddEventArgs& e) {
    const int id = e.CharacterElementId;
    if (InCharacterQueueOrder(id) >= 0) {
        engine::Log::Info("character" + std::to_string(id) + " has in queue");
        return;
    }
    CharacterElement* element = m_elementCache.GetCharacterElement(id);
    if (!element) {
        return;
    }
    // Ends the running ability buff while the old head still leads, because the next Update takes
    // the ability type from the new one.
    Buff.QuickEndActivityBuff();
    Run().Record->MaxCollectSkillElement();
    if (Run().Ability->AbilityType == RunLevelStateType::SaveCharacter) {
        Run().Ability->EndAbility();
    } else {
        Run().Ability->ReadyAbility();
    }
    element->AddToManager();
    InsertHead(*element);
    // The path has to gain the animal's position before the leader moves, since
    // ControllerPositionChange reads the path's head. The leader thus goes to the animal, not the
    // animal to the leader.
    m_stateCache.AddNewCache(element->State.CurPosition, Controller.Transform->Rotation());
    ControllerPositionChange();
    m_stateCache.CharacterStartAddAnimator();
    // Hands over the address of the element's own record. A later reset of the element writes over
    // that same object.
    NotificationUtil::CharacterRecordAdd(&element->State.Record);
    NotificationUtil::NoArgsMessage(MessageType::CameraAway);
}

// Takes a member out after a death or a rescue. With others left, the run goes on under a
// protection buff; when the last one goes, a death ends the game while a rescue just winds the
// buffs down.
void CharacterManager::OnCharacterQueueMinus(CharacterQueueMinusEventArgs& e) {
    const int id = e.CharacterElementId;
    if (m_curQueueList.empty()) {
        engine::Log::Info("character queue null");
        return;
    }
    const int index = InCharacterQueueOrder(id);
    if (index < 0) {
        engine::Log::Info("character " + std::to_string(id) + "not in queue");
        return;
    }
    RemoveAt(static_cast<std::size_t>(index));
    Buff.QuickEndActivityBuff();
    Run().Ability->EndAbility();
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    NotificationUtil::NoArgsMessage(MessageType::CameraNear);
    const bool dead = e.QueueMinusType == CharacterQueueMinusType::CharacterDead;
    if (!dead) {
        // Remembers the animal for the next theme, where UpdataCache carries it over. A dead one
        // is not recorded.
        m_elementCache.RestCharacterAdd(id);
    }
    if (!m_curQueueList.empty()) {
        // A dead head leaves its path entry in front, so that entry goes and the leader drops back
        // to the next one. A death further back needs no such step: the members behind it move up
        // one slot by index.
        if (index == 0 && dead) {
            m_stateCache.RemoveHeadCache();
            ControllerPositionChange();
        }
        return;
    }
    RunSound(AudioChangeType::AudioRemove, CameraTransform(true));
    Buff.QuickEndAllBuff();
    if (!dead) {
        Run().Record->AddUseRockTime();
        return;
    }
    // The queue is gone: the leader's capsule must not catch an animal into it.
    Controller.Dead();
    // Kept past the end of the queue so that ReliveCharacter and InitHeadCharacter can bring this
    // animal back.
    m_lastDeadCharacterId = id;
    Run().Record->AddDeadTime();
    ++Run().Game->AllCharacterDeadTime;
    // The cast drops the fraction before the multiplication, so a run time of 12.7 is sent as
    // 12000.
    AnalyticsManager::SendGameOverEvent(static_cast<long>(Run().Record->GetCurRunTime()) * 1000,
                                        Run().Record->GetCurRunDistance());
    NotificationUtil::NoArgsMessage(MessageType::GameOver);
}

void CharacterManager::OnTrim() {
    // A queue that grew past its slots (several catches before one join animation ended)
    // is cut back to QueueMaxSize - 2 from its tail.
    const auto settled = static_cast<std::size_t>(std::max(m_config.QueueMaxSize - 2, 0));
    while (m_curQueueList.size() > settled) {
        const std::size_t last = m_curQueueList.size() - 1;
        if (CharacterElement* element = m_elementCache.GetCharacterElement(m_curQueueList[last])) {
            element->RemoveFromManager(CharacterDeadType::Squeeze);
        }
        RemoveAt(last);
    }
}

void CharacterManager::OnHideCharacterElement(HideCharacterElementEventArgs& e) {
    m_elementCache.HideCharacterElement(e.CharacterElementId);
}

// The bull is thrown off just when the body it touched belongs to a big or god-protected animal.
// Otherwise nothing happens here.
void CharacterManager::OnBullColliderCharacter(BullColliderCharacterEventArgs& e) {
    if (m_elementCache.CheckColliderIsBig(e.Collider) || m_elementCache.CheckColliderIsGod(e.Collider)) {
        NotificationUtil::BullFly(e.BullId, e.FlyState);
    }
}

void CharacterManager::OnChomperColliderCharacter(ChomperColliderCharacterEventArgs& e) {
    if (m_elementCache.CheckColliderIsBig(e.Collider) || m_elementCache.CheckColliderIsGod(e.Collider)) {
        NotificationUtil::ChomperDead(e.ChomperId);
    }
}

// The cage decides whether a found or an unfound animal is wanted; without a cage an unfound one
// is taken. When no free element fits, the cage is hidden so it does not stand empty.
void CharacterManager::OnShowNextCharacter(ShowNextCharacterEventArgs& e) {
    const bool finded = e.MyCageAi && e.MyCageAi->IsFindedCage();
    CharacterElement* element = m_elementCache.GetUnActivityCharacter(finded);
    if (!element) {
        if (e.MyCageAi) {
            e.MyCageAi->HideCage();
        }
        return;
    }
    element->Show(e.NewPosition, e.NewRotation, e.MyCageAi);
}

void CharacterManager::OnUpdateStateCache(UpdateCharacterStateCacheEventArgs& e) {
    m_stateCache.AddNewCache(e.NewPosition, e.NewRotation);
}

void CharacterManager::OnBulletFly() {
    Controller.BulletFly();
}

void CharacterManager::OnBulletColliderCharacter(BulletColliderCharacterEventArgs& e) {
    m_elementCache.HitUnfindCharacter(e.Collider);
}

// A buff picked up with no members left is dropped.
void CharacterManager::OnBuffRegister(BuffCallBackEventArgs& e) {
    if (!m_curQueueList.empty()) {
        Buff.RegisterBuff(e.BuffType);
    }
}

void CharacterManager::OnBuffCurActivityAdd() {
    Buff.RegisterBuff();
}

// Relies on the enum order: CloneBuff is the highest type that has phases, and a later one throws.
// A new buff with phases must be placed before it or this limit must move.
void CharacterManager::CheckBuffType(BuffType type) {
    if (static_cast<int>(type) > static_cast<int>(BuffType::CloneBuff)) {
        throw std::out_of_range("buff phase of type " + std::to_string(static_cast<int>(type)));
    }
}

void CharacterManager::HeadVoice(std::string_view voice) {
    // A buff that starts in the frame after the last member died has no head to voice it.
    if (!m_curQueueList.empty()) {
        m_elementCache.GetCharacterElement(m_curQueueList.front())->BuffVoice(voice);
    }
}

void CharacterManager::SetMembersRockSpeedUp(bool rockSpeedUp) {
    for (const int id : m_curQueueList) {
        m_elementCache.GetCharacterElement(id)->SetRockSpeedUp(rockSpeedUp);
    }
}

// Looks up the row of a buff in a table built at compile time and indexed by the enum value. The
// lambdas capture nothing, so they fit plain function pointers and get the manager as an argument.
// Stages left out of a row stay null and ApplyBuffEffect skips them.
const CharacterManager::BuffEffects& CharacterManager::EffectsOf(BuffType type) {
    using Q = CharacterManager;
    static constexpr std::size_t Count = static_cast<std::size_t>(BuffType::BuffTypeNum);
    static constexpr std::array<BuffEffects, Count> Rows = [] {
        std::array<BuffEffects, Count> rows{};
        const auto row = [&rows](BuffType buff) -> BuffEffects& {
            return rows[static_cast<std::size_t>(buff)];
        };
        row(BuffType::BigBuff) = BuffEffects{
            .Start = [](Q& q) { q.Controller.IsBigBuff = true; },
            .StartAnimatorStart = [](Q& q) { q.m_stateCache.CharacterStartBigBuffAnimator(); },
            .End = [](Q& q) { q.Controller.IsBigBuff = false; },
            .EndAnimatorStart = [](Q& q) { q.m_stateCache.CharacterStartEndBigBuffAnimator(); },
            // The end animation's finish sets the end state once more.
            .EndAnimatorFinish = [](Q& q) { q.m_stateCache.CharacterStartEndBigBuffAnimator(); },
        };
        row(BuffType::SmallBuff) = BuffEffects{
            .Start = [](Q& q) { q.HeadVoice("BuffSmall"); },
            .StartAnimatorStart = [](Q& q) { q.m_stateCache.CharacterStartSmallBuffAnimator(); },
            .EndAnimatorStart = [](Q& q) { q.m_stateCache.CharacterStartEndSmallBuffAnimator(); },
            .EndAnimatorFinish = [](Q& q) { q.m_stateCache.CharacterStartEndSmallBuffAnimator(); },
        };
        row(BuffType::SpeedUpBuff) = BuffEffects{
            .Start =
                [](Q& q) {
                    q.HeadVoice("BuffSpeedUp");
                    q.Controller.ShowSpeedupBuffEffect();
                },
            .End = [](Q& q) { q.Controller.HideSpeedupBuffEffect(); },
        };
        // The monkey troop listens for its own messages.
        row(BuffType::MonkeyBuff) = BuffEffects{
            .StartAnimatorStart =
                [](Q&) { NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffStartAnimatorStart); },
            .EndAnimatorStart =
                [](Q&) { NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffEndAnimatorStart); },
            .EndAnimatorFinish =
                [](Q&) { NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffEndAnimatorFinish); },
        };
        row(BuffType::ImmuneWaterBuff) = BuffEffects{
            .Start =
                [](Q& q) {
                    q.HeadVoice("BuffImmuneWater");
                    q.Controller.ShowIgnoreWaterBuffEffect();
                },
            .End = [](Q& q) { q.Controller.HideIgnoreWaterBuffEffect(); },
        };
        row(BuffType::AddGoldBuff) = BuffEffects{
            .Start = [](Q& q) { q.m_stateCache.CharacterStartAddCoinBuff(); },
            .End = [](Q& q) { q.m_stateCache.CharacterEndAddCoinBuff(); },
        };
        // The end stage takes back what OnRockBuffStartSpeedUp did: the capsule returns and the
        // members lose their speed-up flag.
        row(BuffType::RockBuff) = BuffEffects{
            .Start = [](Q& q) { q.m_stateCache.CharacterStartRockBuff(); },
            .End =
                [](Q& q) {
                    q.m_stateCache.CharacterEndRockBuff();
                    q.Controller.ShowCapsuleCollider();
                    q.SetMembersRockSpeedUp(false);
                },
            // Once the rock has let go, the queue is briefly untouchable.
            .AfterEnd = [](Q&) { NotificationUtil::BuffAdd(BuffType::GlobalGodBuff); },
        };
        // The clone joins in the start stage, and its finish message later trims the queue.
        row(BuffType::CloneBuff) = BuffEffects{
            .Start =
                [](Q& q) {
                    q.HeadVoice("BuffClone");
                    q.Controller.ShowCloneEffect();
                    q.CloneJoin();
                },
            .EndAnimatorStart = [](Q& q) { q.m_stateCache.CharacterStartEndCloneBuff(); },
        };
        return rows;
    }();
    static constexpr BuffEffects Nothing{};
    const auto index = static_cast<std::size_t>(type);
    // A type outside the table gets an empty row, so the caller has no null to check.
    return index < Rows.size() ? Rows[index] : Nothing;
}

// The member pointer names the stage, so one function serves each phase handler.
void CharacterManager::ApplyBuffEffect(BuffEffect BuffEffects::*stage, BuffType type) {
    if (const BuffEffect effect = EffectsOf(type).*stage) {
        effect(*this);
    }
}

// The buff is made active before its effects run, so an effect such as CloneJoin already sees it
// in force.
void CharacterManager::OnBuffStart(BuffCallBackEventArgs& e) {
    CheckBuffType(e.BuffType);
    Buff.ActivityBuff(e.BuffType);
    ApplyBuffEffect(&BuffEffects::Start, e.BuffType);
}

// Takes a free animal that is already found, shows it at the leader without a cage and makes it
// the head. Unlike a catch, it does not end the running buff, add a path entry or move the leader,
// because the clone starts where the leader stands. Without a free animal the buff runs on with no
// new member.
void CharacterManager::CloneJoin() {
    engine::Log::Info("clone");
    CharacterElement* element = m_elementCache.GetUnActivityCharacter(true);
    if (!element) {
        engine::Log::Info("???????????");
        return;
    }
    const engine::Transform& leader = *Controller.Transform;
    element->Show(leader.Position(), leader.Rotation(), nullptr);
    element->AddToManager();
    InsertHead(*element);
}

void CharacterManager::OnBuffStartAnimatorStart(BuffCallBackEventArgs& e) {
    CheckBuffType(e.BuffType);
    ApplyBuffEffect(&BuffEffects::StartAnimatorStart, e.BuffType);
}

void CharacterManager::OnBuffStartAnimatorFinish(BuffCallBackEventArgs& e) {
    Buff.BuffStartAnimatorFinish(e.BuffType);
}

// The phase is bound but changes nothing in the queue.
void CharacterManager::OnBuffStartRecovery(BuffCallBackEventArgs& e) {
    static_cast<void>(e);
}

// The end effects run while the buff is still active and the after-end effects once it is off. For
// the rock this means the protection is requested after the rock itself has been switched off.
void CharacterManager::OnBuffEnd(BuffCallBackEventArgs& e) {
    const BuffType type = e.BuffType;
    CheckBuffType(type);
    ApplyBuffEffect(&BuffEffects::End, type);
    Buff.DeactivityBuff(type);
    // The run's ability ends just with the buff that the current head provides; a buff of another
    // type running out leaves it alone.
    if (type == Buff.CurActivityType) {
        Run().Ability->EndAbility();
    }
    ApplyBuffEffect(&BuffEffects::AfterEnd, type);
}

void CharacterManager::OnBuffEndAnimatorStart(BuffCallBackEventArgs& e) {
    CheckBuffType(e.BuffType);
    ApplyBuffEffect(&BuffEffects::EndAnimatorStart, e.BuffType);
}

// The queue's own effect comes first, then the buff system is told that the animation is over.
void CharacterManager::OnBuffEndAnimatorFinish(BuffCallBackEventArgs& e) {
    CheckBuffType(e.BuffType);
    ApplyBuffEffect(&BuffEffects::EndAnimatorFinish, e.BuffType);
    Buff.BuffEndAnimatorFinish(e.BuffType);
}

// From here until the rock buff ends, the leader's capsule is off and the members carry the
// speed-up flag.
void CharacterManager::OnRockBuffStartSpeedUp() {
    Buff.RockBuffStartSpeedUp();
    Controller.HideCapsuleCollider();
    SetMembersRockSpeedUp(true);
}

// The element may still be shown from its last use, so it is hidden before it is shown again with
// no rotation and no cage. It then joins as the new head.
void CharacterManager::ShowAndJoin(CharacterElement& element, const glm::vec3& position) {
    element.Hide();
    element.Show(position, engine::Transform::FromEuler(glm::vec3(0.0f)), nullptr);
    element.AddToManager();
    InsertHead(element);
}

// Fills the queue at the start of a run or after a theme change. With no survivors listed, the
// last dead animal is used instead, and if that id is not in the store either, the queue stays
// empty.
void CharacterManager::InitHeadCharacter() {
    std::vector<CharacterElement*>& survivors = m_elementCache.LastRestCharacterList;
    if (survivors.empty()) {
        if (CharacterElement* dead = m_elementCache.GetCharacterElement(m_lastDeadCharacterId)) {
            survivors.push_back(dead);
        }
    }
    const glm::vec3 leader = Controller.Transform->Position();
    // Joining puts an animal in front, so the list is walked from its end: survivors A, B, C join
    // as C, B, A and the queue reads A, B, C again.
    for (std::size_t i = survivors.size(); i-- > 0;) {
        ShowAndJoin(*survivors[i], leader);
        // The camera backs off once for each animal beyond the first, so three survivors send two
        // messages.
        if (i != 0) {
            NotificationUtil::NoArgsMessage(MessageType::CameraAway);
        }
    }
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    RunSound(AudioChangeType::AudioAdd, CameraTransform(true));
    Run().Game->GameOver = false;
}

// Brings back the last animal that died. The origin is a passing position: the next Update puts
// the head in slot 0 of the path.
void CharacterManager::ReliveCharacter() {
    if (CharacterElement* element = m_elementCache.GetCharacterElement(m_lastDeadCharacterId)) {
        ShowAndJoin(*element, glm::vec3(0.0f));
    }
    Controller.Relive();
    RunSound(AudioChangeType::AudioAdd, CameraTransform(false));
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
}

void CharacterManager::StartChangeTheme() {
    Controller.StartChangeTheme();
    // Going from head to tail records the survivors in queue order, which UpdataCache turns into
    // their new ids. The message goes out first, so the leave handler can note the animal as saved
    // before the element itself leaves.
    while (!m_curQueueList.empty()) {
        const int head = m_curQueueList.front();
        NotificationUtil::CharacterQueueMinus(head, CharacterQueueMinusType::CharacterSaved);
        if (CharacterElement* element = m_elementCache.GetCharacterElement(head)) {
            element->RemoveFromManager(CharacterDeadType::Save);
        }
        // The leave handler dropped the head; a queue that is not listening keeps it.
        if (!m_curQueueList.empty() && m_curQueueList.front() == head) {
            // Does the part of the leave handler that the theme change depends on, and guarantees
            // that the loop ends because each pass drops the head.
            m_elementCache.RestCharacterAdd(head);
            RemoveAt(0);
        }
    }
}

void CharacterManager::UpdateTheme() {
    // UpdataCache gives the survivors new ids, so an id left in these lists would point at another
    // animal.
    m_curQueueList.clear();
    m_curQueueListCharacterId.clear();
    m_curQueueListCharacterTypeId.clear();
    m_elementCache.UpdataCache();
    Run().Level->EndSaveCharacter();
}

// The capsule comes back after the members have joined, so the leader can catch again with its
// queue in place.
void CharacterManager::FinishChangeTheme() {
    InitHeadCharacter();
    Controller.ShowCapsuleCollider();
}

// Without a camera manager the world position is returned unchanged, so the result is a screen
// point just while the run scene has one.
glm::vec3 CharacterManager::GetHeadCharacterScreenPosition() const {
    const CameraManager* camera = RunCamera();
    const glm::vec3 leader = Controller.Transform->Position();
    return camera ? camera->WorldToScreenPoint(leader) : leader;
}
