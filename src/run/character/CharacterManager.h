// The queue of running animals (run manager 1): which elements run and in which order
// (index 0 is the head, standing where the invisible leader stands), what happens when
// one joins, leaves, is squeezed out or is brought back, and how buff phases act on the
// queue. The run-scene driver makes and ticks it; the run flow and the theme change call
// its public operations. It owns the leader, the path cache, the elements and the buffs.
#pragma once

#include "frame/bus/EventArgs.h"
#include "frame/config/CharacterConfig.h"
#include "run/BaseManager.h"
#include "run/buff/CharacterBuffManager.h"
#include "run/character/CharacterElementCache.h"
#include "run/leader/CharacterController.h"
#include "run/leader/CharacterStateCache.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}
class CameraManager;

class CharacterManager final : public BaseManager {
public:
    CharacterManager();

    // The run camera (its UI and main camera carry the run sound; its render camera maps
    // the head to the screen). The run-scene driver names it at boot, as
    // MainManager::Find()->Camera; until then the sound has no parent.
    using CameraSource = const CameraManager* (*)();
    static void SetCameraSource(CameraSource source);

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override;
    void Reset() override;
    void Destory() override { m_elementCache.DestoryCache(); }

    void InitHeadCharacter();
    void ReliveCharacter();
    void StartChangeTheme();
    void FinishChangeTheme();
    void UpdateTheme();
    glm::vec3 GetHeadCharacterScreenPosition() const;

    // The queue in order (element ids; index 0 is the head) and the element pool.
    const std::vector<int>& QueueList() const { return m_curQueueList; }
    CharacterElementCache& ElementCache() { return m_elementCache; }

private:
    int InCharacterQueueOrder(int id) const;
    void ControllerPositionChange();
    void InsertHead(const CharacterElement& element);
    void RemoveAt(std::size_t index);
    void ShowAndJoin(CharacterElement& element, const glm::vec3& position);
    void CloneJoin();
    void HeadVoice(std::string_view voice);
    void RunSound(AudioChangeType type, engine::Transform* parent);
    void SetMembersRockSpeedUp(bool rockSpeedUp);
    static void CheckBuffType(BuffType type);

    // What the queue does at each stage of a buff, one row per buff type; null where the
    // stage does nothing for that type.
    using BuffEffect = void (*)(CharacterManager&);
    struct BuffEffects {
        // After the buff is activated.
        BuffEffect Start;
        BuffEffect StartAnimatorStart;
        // Before the buff is deactivated.
        BuffEffect End;
        // Once it is deactivated and its ability has ended.
        BuffEffect AfterEnd;
        BuffEffect EndAnimatorStart;
        // Before the buff hears that its end animation has finished.
        BuffEffect EndAnimatorFinish;
    };
    static const BuffEffects& EffectsOf(BuffType type);
    void ApplyBuffEffect(BuffEffect BuffEffects::*stage, BuffType type);
    template <MessageType Message, auto Handler>
    void Bind();
    template <MessageType Message, auto Handler>
    void Unbind();

    void OnCharacterCollider(CharacterColliderEventArgs& e);
    void OnCharacterQueueAdd(CharacterQueueAddEventArgs& e);
    void OnCharacterQueueMinus(CharacterQueueMinusEventArgs& e);
    void OnTrim();
    void OnHideCharacterElement(HideCharacterElementEventArgs& e);
    void OnBullColliderCharacter(BullColliderCharacterEventArgs& e);
    void OnChomperColliderCharacter(ChomperColliderCharacterEventArgs& e);
    void OnShowNextCharacter(ShowNextCharacterEventArgs& e);
    void OnUpdateStateCache(UpdateCharacterStateCacheEventArgs& e);
    void OnBulletFly();
    void OnBulletColliderCharacter(BulletColliderCharacterEventArgs& e);
    void OnBuffRegister(BuffCallBackEventArgs& e);
    void OnBuffCurActivityAdd();
    void OnBuffStart(BuffCallBackEventArgs& e);
    void OnBuffStartAnimatorStart(BuffCallBackEventArgs& e);
    void OnBuffStartAnimatorFinish(BuffCallBackEventArgs& e);
    void OnBuffStartRecovery(BuffCallBackEventArgs& e);
    void OnBuffEnd(BuffCallBackEventArgs& e);
    void OnBuffEndAnimatorStart(BuffCallBackEventArgs& e);
    void OnBuffEndAnimatorFinish(BuffCallBackEventArgs& e);
    void OnRockBuffStartSpeedUp();
    template <bool Add>
    void Handlers();

    // The fields below are made in this order: the leader before its path cache, the tip
    // overlay before the elements that wear it.
    CharacterConfig m_config;
    std::vector<int> m_curQueueList;
    std::vector<int> m_curQueueListCharacterId;
    std::vector<int> m_curQueueListCharacterTypeId;

public:
    CharacterController Controller;

private:
    CharacterStateCache m_stateCache;
    std::shared_ptr<engine::Material> m_tipMaterial;
    CharacterElementCache m_elementCache;
    int m_lastDeadCharacterId = 0;

public:
    CharacterBuffManager Buff;
};
