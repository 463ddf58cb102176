/*
 * Each update reads the run's view and passes it through three steps: UpdateIcon picks the
 * picture, UpdateFill moves the fill and tells whether the gauge is wanted, and Place puts it
 * beside the head or off screen. Place relies on m_isShow, so it must come last. The sprite's own
 * fill amount is the state that carries the animation from one frame to the next.
 */
#include "ui/GameAbilityPanel.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/PartBinder.h"
#include "frame/CustomTimeManager.h"
#include "frame/Util.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/TextureCache.h"
#include "ui/RunScreenView.h"

#include <algorithm>

namespace {

constexpr int ShootKind = 1;

// A negative head id means there is no character to look up, and ability 1 stands in.
int AbilityIdOfHead(int head) {
    return head < 0
               ? 1
               : static_cast<int>(DataManager::Instance()->GetCharacterData()->GetCharacterAbilityType(head));
}

// Ability ids 1 to 9 show picture id - 1; any other id (the god buff's 0) shows the first.
int AbilityPicture(int abilityId) {
    const int index = abilityId - 1;
    const int count = TextureCache::Instance()->CacheConfig.AbilityNum;
    return index >= 0 && index < count ? index : 0;
}

} // namespace

float GameAbilityPanel::TargetFillAmount(const RunScreenView& run, int collected, int need) {
    // Ready wins over a running ability, and both win over the collected share. With neither, 3
    // collected of 12 needed gives 0.25.
    if (run.AbilityReady) {
        return 1.0f;
    }
    if (run.AbilityKeep) {
        return run.BuffStateRate;
    }
    return need > 0 ? static_cast<float>(collected) / static_cast<float>(need) : 1.0f;
}

float GameAbilityPanel::MoveFill(float fill, float target, float seconds) {
    // In 0.1 seconds a fill of 0.2 rises to 0.26 towards 0.5, while a fill of 1 drops to 0.8
    // towards 0. The clamp lands exactly on the target, which the equality tests in UpdateFill
    // depend on.
    if (fill < target) {
        return std::min(fill + AddSpeed * seconds, target);
    }
    return std::max(fill - MinusSpeed * seconds, target);
}

void GameAbilityPanel::BindParts(const engine::PartScope& parts) {
    m_abilityRTransform = parts.Require<engine::Transform>("Ability");
    m_process = parts.Require<engine::Sprite>("Ability/AbilityProcess");
    m_abilityIconSprite = parts.Require<engine::RawImage>("Ability/AbilityIcon");
}

void GameAbilityPanel::Init() {
    UguiPanel::Init();
    // MoveFill continues from the sprite's fill, so it has to be emptied together with the fields.
    if (engine::Sprite* fill = m_process.Get()) {
        fill->SetFillAmount(0.0f);
    }
    m_targetFillAmount = 0.0f;
    m_addSpeed = AddSpeed;
    m_minusSpeed = MinusSpeed;
    m_showLevelState = 0;
    m_abilityId = 1;
    m_themeId = -1;
    m_isShow = false;
}

float GameAbilityPanel::FillAmount() const {
    const engine::Sprite* fill = m_process.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

void GameAbilityPanel::OnUpdate() {
    const RunScreenView& run = RunScreenView::Current();
    UpdateIcon(run);
    // Runs out of play too, so the fill keeps following its target while the gauge is off screen.
    const bool wanted = UpdateFill(run);
    m_isShow = run.IsPlay && wanted;
    Place(run);
}

void GameAbilityPanel::UpdateIcon(const RunScreenView& run) {
    const int abilityId = AbilityIdOfHead(run.HeadCharacterId);
    const bool kindChanged = run.AbilityKind != m_showLevelState;
    // Only the value that picks the current picture is compared: the theme for the shoot kind, the
    // ability id otherwise. The other may go stale, which does no harm because a change of kind
    // redraws and stores all three.
    const bool redraw = kindChanged || (run.AbilityKind == ShootKind ? run.CurThemeType != m_themeId
                                                                     : abilityId != m_abilityId);
    if (!redraw) {
        return;
    }
    m_showLevelState = run.AbilityKind;
    m_abilityId = abilityId;
    m_themeId = run.CurThemeType;
    engine::RawImage* icon = m_abilityIconSprite.Get();
    if (!icon) {
        return;
    }
    const TextureCache& cache = *TextureCache::Instance();
    icon->SetTexture(run.AbilityKind == ShootKind
                         ? cache.GetThemeTextureCache(m_themeId)
                         : cache.GetAbilityTextureCache(AbilityPicture(m_abilityId)));
}

bool GameAbilityPanel::UpdateFill(const RunScreenView& run) {
    engine::Sprite* fill = m_process.Get();
    if (!fill) {
        return false;
    }
    if (run.AbilityKind == ShootKind) {
        // The shoot kind has no progress to animate: the fill jumps to full or empty, and the
        // gauge is wanted only while ready.
        m_targetFillAmount = run.AbilityReady ? 1.0f : 0.0f;
        fill->SetFillAmount(m_targetFillAmount);
        return run.AbilityReady;
    }
    const int collected =
        DataManager::Instance()->GetRecordData()->GetIntValue(RecordDataType::CurCollectSkillElement);
    const int need = GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffReadyNeedSkillNumber;
    m_targetFillAmount = TargetFillAmount(run, collected, need);
    const float amount = MoveFill(fill->FillAmount(), m_targetFillAmount, CustomTimeManager::GetDelateTime());
    fill->SetFillAmount(amount);
    // Wanted while the fill is still moving, when the target is full, or while the ability runs.
    // After a pickup that raises the target to 0.25, the gauge shows until the fill gets there and
    // then hides.
    return amount != m_targetFillAmount || m_targetFillAmount == 1.0f || run.AbilityKeep;
}

void GameAbilityPanel::Place(const RunScreenView& run) {
    engine::Transform* gauge = m_abilityRTransform.Get();
    if (!gauge) {
        return;
    }
    glm::vec3 position = gauge->LocalPosition();
    if (m_isShow) {
        position = Util::RealScreenPosition(run.HeadScreenPosition, engine::Screen::Width(),
                                            engine::Screen::Height()) +
                   glm::vec3(HeadOffsetX, HeadOffsetY, 0.0f);
    } else {
        // Only x moves the gauge away; the next shown frame sets the whole position again.
        position.x = HiddenX;
    }
    gauge->SetLocalPosition(position);
}
