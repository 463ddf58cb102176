/*
 * Re-skins a pool whose copies share one material. UpdateTheme first restyles the template for
 * copies made later, then takes the material of the first existing copy, changes its texture and
 * rim colour, and gives it to copies that hold another one.
 */
#include "course/theme/ShareThemeElement.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "frame/GlobalColorConst.h"
#include "frame/GlobalIntConst.h"

#include <cstddef>
#include <memory>

namespace {

engine::MeshRenderer* RendererOf(const PrefabElement& element) {
    const engine::GameObject* copy = element.CacheObj.Get();
    return copy ? copy->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

} // namespace

void ShareThemeElement::UpdateTheme(int newTheme) {
    const auto island = static_cast<std::size_t>(newTheme);
    // Both lookups come before the first change, so an island outside either list throws with
    // template and material untouched.
    const std::string& texturePath = m_config.TextureList.at(island);
    const glm::vec4& rim = GlobalColorConst::ThemeRimColor.at(island);
    // One renderer is enough here, matching RendererOf, which also takes a single renderer from
    // each copy.
    RestyleTemplate(newTheme, true, [&](nlohmann::json& renderer) {
        renderer["Texture"] = texturePath;
        renderer["RimColor"] = {rim.x, rim.y, rim.z, rim.w};
    });
    const PrefabPool::Elements copies = Copies();
    if (copies.empty()) {
        return;
    }
    engine::MeshRenderer* first = RendererOf(*copies.front());
    if (!first || !first->SharedMaterial()) {
        if (m_prefabPool) {
            engine::Log::Error("theme element '" + m_config.Name + "': its copies have no mesh renderer");
        }
        return;
    }
    const std::shared_ptr<engine::Material> material = first->SharedMaterial();
    // Without a texture the material keeps its old one, but the rim colour below still changes.
    if (std::shared_ptr<engine::Texture> texture = engine::Resources::Get().LoadTexture(texturePath)) {
        material->SetMainTexture(std::move(texture));
    }
    material->SetColor(GlobalIntConst::RimColor, rim);
    for (const auto& element : copies) {
        // Copies that already share the material have changed with it and need no assignment.
        if (engine::MeshRenderer* renderer = RendererOf(*element);
            renderer && renderer->SharedMaterial() != material) {
            renderer->SetSharedMaterial(material);
        }
    }
}
