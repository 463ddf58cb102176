#include "course/theme/PoolThemeElement.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"

#include <cstddef>

PoolThemeElement::PoolThemeElement(const ThemeElementConfig& config) : ThemeElement(config) {
    m_prefabPool = FindPool(m_config.Type, m_config.Name);
    engine::Resources& resources = engine::Resources::Get();
    m_prefabs.reserve(m_config.Prefab.size());
    for (const std::string& path : m_config.Prefab) {
        if (resources.Exists(path)) {
            m_prefabs.push_back(PrefabTemplate::Load(path));
        } else {
            engine::Log::Error("theme element '" + m_config.Name + "': no prefab '" +
                               engine::Resources::DisplayName(path) + "'");
            m_prefabs.push_back(PrefabTemplate{path, nullptr});
        }
    }
}

PrefabPool::Elements PoolThemeElement::Copies() const {
    if (!m_prefabPool) {
        return {};
    }
    return m_prefabPool->AutoEnsureNumber ? m_prefabPool->ElementList() : m_prefabPool->ElementArray();
}

void PoolThemeElement::SwapPrefab(int newTheme, bool keepShown) {
    const PrefabTemplate& prefab = m_prefabs.at(static_cast<std::size_t>(newTheme));
    if (!m_prefabPool || prefab.Tree == nullptr) {
        return;
    }
    if (keepShown) {
        m_prefabPool->UpdatePrefabWithOutHide(prefab);
    } else {
        m_prefabPool->UpdatePrefab(prefab);
    }
}
