#include "hub/NormalIsland.h"

#include "engine/core/Transform.h"

NormalIsland::NormalIsland(const IslandConfig& config)
    : m_config(config), m_islandTransform(config.IslandObject) {
    m_characterContainerArray.resize(static_cast<std::size_t>(GetCharacterCount()));
}

int NormalIsland::GetCharacterCount() const {
    return m_config.CharacterParent ? m_config.CharacterParent->ChildCount() : 0;
}

void NormalIsland::InitCharacter(int index) {
    if (index < 0 || index >= static_cast<int>(m_characterContainerArray.size())) {
        return;
    }
    m_characterContainerArray[static_cast<std::size_t>(index)] =
        std::make_unique<EduCharacterContainer>(*m_config.CharacterParent->GetChild(index));
}

void NormalIsland::Update() {
    for (const std::unique_ptr<EduCharacterContainer>& container : m_characterContainerArray) {
        if (container) {
            container->Update();
        }
    }
}
