/*
 * Gives a pool's water the island's material. Existing copies take the shared material itself,
 * while the template, being JSON, takes its three colours as arrays for copies made later.
 */
#include "course/theme/WaterThemeElement.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <cstddef>
#include <utility>

void WaterThemeElement::UpdateTheme(int newTheme) {
    // at() throws for an island outside the list before the template or a copy is touched.
    const std::shared_ptr<engine::Material>& material =
        m_config.MaterialList.at(static_cast<std::size_t>(newTheme));
    RestyleTemplate(newTheme, false, [&](nlohmann::json& renderer) {
        for (const auto& [field, colour] :
             {std::pair{"Color", material->Color()}, std::pair{"RimColor", material->RimColor()},
              std::pair{"TintColor", material->TintColor()}}) {
            renderer[field] = {colour.x, colour.y, colour.z, colour.w};
        }
    });
    for (const auto& element : Copies()) {
        const engine::GameObject* copy = element->CacheObj.Get();
        if (!copy) {
            continue;
        }
        // The member is a buffer reused from copy to copy to save allocations; its pointers aren't
        // meant to be read after this loop.
        m_renderers.clear();
        copy->GetComponentsInChildren<engine::MeshRenderer>(m_renderers, true);
        for (engine::MeshRenderer* renderer : m_renderers) {
            renderer->SetSharedMaterial(material);
        }
    }
}
