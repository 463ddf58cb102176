// How a surface looks: its colour (_Color), a rim colour lit at grazing angles
// (_RimColor, alpha is its strength), a tint multiplied over the lit result (_TintColor)
// and an optional texture. Mesh renderers share materials; the renderer batches by them.
#pragma once

#include "engine/render/Texture.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(const glm::vec4& color) : m_color(color) {}

    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }
    const glm::vec4& RimColor() const { return m_rimColor; }
    const glm::vec4& TintColor() const { return m_tintColor; }

    // The colours by their shader names: "_Color", "_RimColor" or "_TintColor".
    bool HasColor(std::string_view name) const;
    glm::vec4 GetColor(std::string_view name) const;
    // Logs and ignores an unknown name.
    void SetColor(std::string_view name, const glm::vec4& color);

    const std::shared_ptr<Texture>& MainTexture() const { return m_mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { m_mainTexture = std::move(texture); }

private:
    template <class Self>
    static auto Slot(Self& self, std::string_view name) -> decltype(&self.m_color);

    glm::vec4 m_color{1.0f};
    glm::vec4 m_rimColor{0.0f};
    glm::vec4 m_tintColor{1.0f};
    std::shared_ptr<Texture> m_mainTexture;
};

} // namespace engine
