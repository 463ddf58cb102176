// One themed island of the hub, made by the hub driver's loading and ticked by it every
// frame while the hub runs: it shows the island locked or unlocked and plays the unlock
// animation once when the island is unlocked in the hub, keeps its vending machine's look
// at the machine's level and heaps its coin pile while the machine holds more than 10
// coins, and holds its character slots, each made one per frame by the loading.
#pragma once

#include "hub/EduCharacterContainer.h"
#include "hub/IslandConfig.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace engine {
class Animator;
}

class NormalIsland {
public:
    // A vending island whose object lacks the "VendingMachine" or "Coin" child, or an
    // animator on one, stops the hub with a content error naming the island.
    explicit NormalIsland(const IslandConfig& config);

    // The number of slots: the children of the config's CharacterParent.
    int GetCharacterCount() const;
    // Makes the container of slot `index`; an index outside the slots is ignored.
    void InitCharacter(int index);
    void Update();
    glm::vec3 GetPosition() const;

private:
    bool IsUnlocked() const;
    engine::Animator& ChildAnimator(const char* child) const;
    void UpdateUnlock();
    void UpdateVendingMachine();

    IslandConfig m_config;
    engine::Transform* m_islandTransform = nullptr;
    // The island's own look; none when its object carries no animator.
    engine::Animator* m_unlockAnimator = nullptr;
    // Set only for an island with a vending machine.
    engine::Animator* m_vendingLevelChangeAnimator = nullptr;
    engine::Animator* m_collectCoinAnimator = nullptr;
    // One entry per slot, in child order; empty until InitCharacter makes it.
    std::vector<std::unique_ptr<EduCharacterContainer>> m_characterContainerArray;
    // The unlock state and the machine level the looks show.
    bool m_islandUnlock = false;
    int m_vendingMachineLevel = 1;
};
