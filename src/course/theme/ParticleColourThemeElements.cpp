/*
 * Recolours particle effects for one island in two places: the pool's template tree and the copies
 * that exist now. Recolour first checks the island and each colour index, then has
 * RecolourTemplate put a tinted tree in the pool, then walks the copies. For the second DropWater
 * target on island 2 the colour is entry 3 * 2 + 1 = 7.
 */
#include "course/theme/ParticleColourThemeElements.h"

#include "course/theme/ChildPath.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Sets the start colour of the first particle system of an object node.
void TintNode(nlohmann::json& node, const glm::vec4& color) {
    const auto components = node.find("Components");
    if (components == node.end() || !components->is_array()) {
        return;
    }
    for (nlohmann::json& component : *components) {
        if (const auto type = component.find("Type"); type != component.end() && *type == "ParticleSystem") {
            component["StartColor"] = {color.x, color.y, color.z, color.w};
            return;
        }
    }
}

} // namespace

void ParticleColourThemeElement::Recolour(int newTheme) {
    // Refused before the cast below, which would turn -1 into a huge index.
    if (newTheme < 0) {
        throw std::out_of_range("theme element '" + m_config.Name + "': island " + std::to_string(newTheme));
    }
    const auto island = static_cast<std::size_t>(newTheme);
    for (const ParticleTarget& target : m_targets) {
        // at() throws when the colour list is too short. Running it for every target before
        // Recolour changes a colour avoids a half-tinted pool, and the unchecked [] further down
        // relies on it.
        static_cast<void>(m_config.Color.at(target.PerIsland * island + target.Offset));
    }
    if (!m_prefabPool) {
        return;
    }
    RecolourTemplate(newTheme);
    bool logged = false;
    for (const auto& element : Copies()) {
        engine::GameObject* copy = element->CacheObj.Get();
        for (const ParticleTarget& target : m_targets) {
            engine::GameObject* part = copy ? childpath::Find(*copy, target.Path) : nullptr;
            if (auto* particles = part ? part->GetComponent<engine::ParticleSystem>() : nullptr) {
                particles->SetStartColor(m_config.Color[target.PerIsland * island + target.Offset]);
            } else if (!logged) {
                // One line per call is enough, since copies of one template tend to lack the same
                // part.
                engine::Log::Error("theme element '" + m_config.Name +
                                   "': a copy has no particle system at '" + std::string(target.Path) + "'");
                logged = true;
            }
        }
    }
}

void ParticleColourThemeElement::RecolourTemplate(int newTheme) {
    PrefabTemplate& prefab = m_prefabPool->PrefabObject;
    if (prefab.Tree == nullptr) {
        return;
    }
    const auto island = static_cast<std::size_t>(newTheme);
    const nlohmann::json& base = *prefab.Tree;
    // Path, element name and island together form the key, so two islands, or two elements on one
    // template, do not share a tinted tree.
    const std::string key = prefab.Path + "|" + m_config.Name + "|" + std::to_string(newTheme);
    const std::shared_ptr<nlohmann::json> tinted = engine::Resources::Get().Shared<nlohmann::json>(key, [&] {
        // Tinting works on a copy, which leaves the tree the pool pointed to as it was.
        auto tree = std::make_shared<nlohmann::json>(base);
        for (const ParticleTarget& target : m_targets) {
            if (nlohmann::json* node = childpath::Find(*tree, target.Path)) {
                TintNode(*node, m_config.Color[target.PerIsland * island + target.Offset]);
            }
        }
        return tree;
    });
    // The pool gets a bare pointer while the shared pointer here is local, so the tree has to be
    // kept alive by Resources.
    prefab.Tree = tinted.get();
}
