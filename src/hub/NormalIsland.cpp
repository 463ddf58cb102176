/*
 * Keeps one island's looks in step with the theme data by comparing that data each frame with what
 * was last shown. The constructor sets the starting looks and sizes the slot list, InitCharacter
 * later fills the slots one at a time, and Update ticks the filled ones before it checks the
 * unlock and the vending machine. The looks go out as integers on the animators' shared "state"
 * parameter.
 */
#include "hub/NormalIsland.h"

#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"

#include <string>

namespace {

// The looks the island's, the machine's and the coin pile's animators show by "state".
constexpr int LockedLook = 0;
constexpr int UnlockAnimation = 1;
constexpr int UnlockedLook = 2;
constexpr int VendingLookPerLevel = 10;
constexpr int EmptyPile = 0;
constexpr int CoinHeap = 1;
// The pile heaps up once the machine holds more coins than this.
constexpr int HeapAbove = 10;

ThemeData& Themes() {
    return *DataManager::Instance()->GetThemeData();
}

} // namespace

NormalIsland::NormalIsland(const IslandConfig& config)
    : m_config(config), m_islandTransform(config.IslandObject) {
    // Taken before the first look is set, so an island that is already unlocked starts in look 2
    // and does not play the unlock animation.
    m_islandUnlock = IsUnlocked();
    m_unlockAnimator = m_islandTransform->GetGameObject()->GetComponent<engine::Animator>();
    if (m_unlockAnimator) {
        Util::AnimatorSetInteger(*m_unlockAnimator, GlobalIntConst::State,
                                 m_islandUnlock ? UnlockedLook : LockedLook);
    }
    if (m_config.HasVendingMachine) {
        // A starting guess, shown as look 10; the first Update compares it with the theme data
        // and, for a machine at level 3, writes 30.
        m_vendingMachineLevel = 1;
        m_vendingLevelChangeAnimator = &ChildAnimator("VendingMachine");
        m_collectCoinAnimator = &ChildAnimator("Coin");
        Util::AnimatorSetInteger(*m_vendingLevelChangeAnimator, GlobalIntConst::State,
                                 m_vendingMachineLevel * VendingLookPerLevel);
        Util::AnimatorSetInteger(*m_collectCoinAnimator, GlobalIntConst::State, EmptyPile);
    }
    // The slots start null, and their number is fixed here: children added to the parent later get
    // no container.
    m_characterContainerArray.resize(static_cast<std::size_t>(GetCharacterCount()));
}

engine::Animator& NormalIsland::ChildAnimator(const char* child) const {
    const engine::Transform* found = m_islandTransform->Find(child);
    engine::Animator* animator = found ? found->GetGameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        throw engine::ContentError("hub island '" + m_config.IslandObjectPath + "' (theme " +
                                   std::to_string(static_cast<int>(m_config.ThemeType)) +
                                   ") has a vending machine but no child '" + child + "' with an Animator");
    }
    return *animator;
}

bool NormalIsland::IsUnlocked() const {
    return Themes().CheckUnlockCondition(m_config.ThemeType, true);
}

int NormalIsland::GetCharacterCount() const {
    return m_config.CharacterParent ? m_config.CharacterParent->ChildCount() : 0;
}

void NormalIsland::InitCharacter(int index) {
    // Without a CharacterParent the list is empty, so this check also keeps the null parent from
    // being used below.
    if (index < 0 || index >= static_cast<int>(m_characterContainerArray.size())) {
        return;
    }
    // A second call for the same index replaces the container and destroys the earlier one.
    m_characterContainerArray[static_cast<std::size_t>(index)] =
        std::make_unique<EduCharacterContainer>(*m_config.CharacterParent->GetChild(index));
}

glm::vec3 NormalIsland::GetPosition() const {
    return m_islandTransform->Position();
}

void NormalIsland::Update() {
    for (const std::unique_ptr<EduCharacterContainer>& container : m_characterContainerArray) {
        // Slots not yet made by the loading are still null.
        if (container) {
            container->Update();
        }
    }
    UpdateUnlock();
    if (m_config.HasVendingMachine) {
        UpdateVendingMachine();
    }
}

// The unlock animation is asked for until the animator takes it (one that is switched off
// or still before its first state does not), so it plays once the island shows.
void NormalIsland::UpdateUnlock() {
    const bool unlocked = IsUnlocked();
    if (unlocked == m_islandUnlock) {
        return;
    }
    // With no animator there is no look to wait for, so the flag follows the data at once.
    if (!m_unlockAnimator ||
        Util::AnimatorSetInteger(*m_unlockAnimator, GlobalIntConst::State, UnlockAnimation)) {
        m_islandUnlock = unlocked;
    }
}

void NormalIsland::UpdateVendingMachine() {
    const ThemeData& themes = Themes();
    // Sent every frame without a remembered value: 10 coins still show the empty pile, 11 the
    // heap.
    Util::AnimatorSetInteger(*m_collectCoinAnimator, GlobalIntConst::State,
                             themes.GetCurStore(m_config.ThemeType) > HeapAbove ? CoinHeap : EmptyPile);
    const int level = themes.GetThemeElementData(m_config.ThemeType).GetVendingMachineLevel();
    if (level != m_vendingMachineLevel) {
        m_vendingMachineLevel = level;
        Util::AnimatorSetInteger(*m_vendingLevelChangeAnimator, GlobalIntConst::State,
                                 level * VendingLookPerLevel);
    }
}
