/*
 * Finds a group's pool and loads its per-island templates when the element is made, then offers
 * derived kinds the tools their UpdateTheme is built from. SwapPrefab replaces the pool's template
 * with another island's, while RestyleTemplate edits a copy of the template the pool already
 * holds. Neither tool edits a template tree in place. Without a pool both leave things as they are
 * and Copies() is empty, so derived kinds can loop over the result without a check of their own.
 */
#include "course/theme/PoolThemeElement.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <memory>
#include <string>

namespace {

// Applies `restyle` to the mesh renderer components of the node and its children, depth
// first; false once `firstOnly` has met one.
bool RestyleRenderers(nlohmann::json& node, bool firstOnly,
                      const std::function<void(nlohmann::json&)>& restyle) {
    if (const auto components = node.find("Components"); components != node.end() && components->is_array()) {
        for (nlohmann::json& component : *components) {
            if (const auto type = component.find("Type");
                type != component.end() && *type == "MeshRenderer") {
                restyle(component);
                if (firstOnly) {
                    return false;
                }
            }
        }
    }
    // The node's own components come first, so with `firstOnly` a renderer on the parent wins over
    // one on a child. The false then passes up through each level and ends the whole walk.
    if (const auto children = node.find("Children"); children != node.end() && children->is_array()) {
        for (nlohmann::json& child : *children) {
            if (!RestyleRenderers(child, firstOnly, restyle)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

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
            // The empty entry keeps positions equal to island numbers: if path 1 of three is
            // missing, island 2 still finds its template at index 2.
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
    // A negative island turns into a huge index, so at() throws for it as for one past the list,
    // even when there is no pool.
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

void PoolThemeElement::RestyleTemplate(int newTheme, bool firstOnly,
                                       const std::function<void(nlohmann::json&)>& restyle) {
    if (!m_prefabPool || m_prefabPool->PrefabObject.Tree == nullptr) {
        return;
    }
    PrefabTemplate& prefab = m_prefabPool->PrefabObject;
    const nlohmann::json& base = *prefab.Tree;
    // The group's name is part of the key because two groups may restyle the same template file
    // differently.
    const std::string key = prefab.Path + "|" + m_config.Name + "|" + std::to_string(newTheme);
    const std::shared_ptr<nlohmann::json> restyled =
        engine::Resources::Get().Shared<nlohmann::json>(key, [&] {
            // `base` is the tree the pool holds now, perhaps one restyled for an earlier island. A
            // `restyle` must therefore set the same fields for each island, or old values stay
            // behind.
            auto tree = std::make_shared<nlohmann::json>(base);
            RestyleRenderers(*tree, firstOnly, restyle);
            return tree;
        });
    prefab.Tree = restyled.get();
}
