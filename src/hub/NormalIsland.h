// One themed island of the hub: its character slots, each made one per frame by the hub
// driver's loading and ticked with the island every frame while the hub runs. The
// island's own looks (unlock, vending machine, coin pile) come with the hub's world.
#pragma once

#include "hub/EduCharacterContainer.h"
#include "hub/IslandConfig.h"

#include <memory>
#include <vector>

class NormalIsland {
public:
    explicit NormalIsland(const IslandConfig& config);

    // The number of slots: the children of the config's CharacterParent.
    int GetCharacterCount() const;
    // Makes the container of slot `index`; an index outside the slots is ignored.
    void InitCharacter(int index);
    void Update();

private:
    IslandConfig m_config;
    engine::Transform* m_islandTransform = nullptr;
    // One entry per slot, in child order; empty until InitCharacter makes it.
    std::vector<std::unique_ptr<EduCharacterContainer>> m_characterContainerArray;
};
