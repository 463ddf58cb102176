// The boulders: each pool of the group's NameList takes the island's rock from its rock
// folder, keeping shown rocks in place.
#pragma once

#include "course/theme/ThemeElement.h"

#include <vector>

class RockThemeElement final : public ThemeElement {
public:
    // Finds the pools of NameList in the spawn pool of the group's type.
    explicit RockThemeElement(const ThemeElementConfig& config);
    void UpdateTheme(int newTheme) override;

private:
    std::vector<PrefabPool*> m_prefabPools;
};
