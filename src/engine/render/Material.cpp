/*
 * Maps colour names to three fixed fields and keeps at most one main texture. Reads, writes and
 * checks by name all go through Slot, so they agree on which names exist.
 */
#include "engine/render/Material.h"

#include "engine/core/NameHash.h"
#include "engine/platform/Log.h"

#include <string>

namespace engine {

// Templated on Self so that a const material yields a const pointer and a mutable one a writable
// pointer.
template <class Self>
auto Material::Slot(Self& self, std::string_view name) -> decltype(&self.m_color) {
    if (name == "_Color") {
        return &self.m_color;
    }
    if (name == "_RimColor") {
        return &self.m_rimColor;
    }
    if (name == "_TintColor") {
        return &self.m_tintColor;
    }
    return nullptr;
}

bool Material::HasColor(std::string_view name) const {
    return Slot(*this, name) != nullptr;
}

glm::vec4 Material::GetColor(std::string_view name) const {
    const glm::vec4* slot = Slot(*this, name);
    // An unknown name reads as all zeros without a warning, unlike SetColor.
    return slot ? *slot : glm::vec4(0.0f);
}

void Material::SetColor(std::string_view name, const glm::vec4& color) {
    if (glm::vec4* slot = Slot(*this, name)) {
        *slot = color;
    } else {
        Log::Warning("material has no colour '" + std::string(name) + "'");
    }
}

void Material::SetColor(int propertyId, const glm::vec4& color) {
    // Finds the name by comparing ids, so a colour added to Slot must be listed here too.
    for (const std::string_view name : {"_Color", "_RimColor", "_TintColor"}) {
        if (PropertyToID(name) == propertyId) {
            SetColor(name, color);
            return;
        }
    }
    Log::Warning("material has no colour of property id " + std::to_string(propertyId));
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    m_mainTexture = std::move(texture);
    // Setting either kind of texture drops the other, even when the new one is null.
    m_renderTexture.reset();
}

void Material::SetMainTexture(std::shared_ptr<RenderTexture> texture) {
    m_renderTexture = std::move(texture);
    m_mainTexture.reset();
}

} // namespace engine
