/*
 * Re-skins several pools from one group: the constructor looks up a pool for each listed name, and
 * UpdateTheme pairs pool i with name i to load that name's rock for the island.
 */
#include "course/theme/RockThemeElement.h"

#include "frame/Util.h"
#include "frame/types/ThemeType.h"
#include "pools/PrefabPool.h"
#include "pools/PrefabTemplate.h"

#include <cstddef>
#include <stdexcept>
#include <string>

RockThemeElement::RockThemeElement(const ThemeElementConfig& config) : ThemeElement(config) {
    m_prefabPools.reserve(m_config.NameList.size());
    for (const std::string& name : m_config.NameList) {
        // A null result is stored too, since skipping it would shift later pools onto the wrong
        // names.
        m_prefabPools.push_back(FindPool(m_config.Type, name));
    }
}

void RockThemeElement::UpdateTheme(int newTheme) {
    // No per-island list is indexed here, so nothing else in this method would reject a bad island
    // before the cast.
    if (newTheme < 0 || newTheme >= static_cast<int>(ThemeType::ThemeCount)) {
        throw std::out_of_range("theme element '" + m_config.Name + "': island " + std::to_string(newTheme));
    }
    const auto island = static_cast<ThemeType>(newTheme);
    for (std::size_t i = 0; i < m_prefabPools.size(); ++i) {
        PrefabPool* pool = m_prefabPools[i];
        const std::string& name = m_config.NameList[i];
        if (!pool) {
            continue;
        }
        // When no rock is loaded, the pool keeps its present template.
        if (const nlohmann::json* rock = Util::LoadRock(name, island)) {
            pool->UpdatePrefabWithOutHide(PrefabTemplate{Util::GetRockPath(name, island), rock});
        }
    }
}
