// How a surface looks: its colour (_Color), a rim colour lit at grazing angles
// (_RimColor, alpha is its strength), a tint multiplied over the lit result (_TintColor)
// and an optional texture or render texture. Mesh renderers share materials; the renderer
// reads the colours every frame, batches by texture and draws the transparent ones after
// the opaque, back to front.
#pragma once

#include "engine/render/RenderTexture.h"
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
    // The same by shader property id (PropertyToID of the name); logs and ignores an unknown id.
    void SetColor(int propertyId, const glm::vec4& color);

    // The material shows at most one of a texture and a render texture; setting one drops the other.
    const std::shared_ptr<Texture>& MainTexture() const { return m_mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<RenderTexture>& MainRenderTexture() const { return m_renderTexture; }
    void SetMainTexture(std::shared_ptr<RenderTexture> texture);

    // Blended over what is behind it: set by hand (for textures with see-through pixels),
    // or implied by a colour or tint alpha below 1.
    bool IsTransparent() const { return m_transparent || m_color.w < 1.0f || m_tintColor.w < 1.0f; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }

private:
    template <class Self>
    static auto Slot(Self& self, std::string_view name) -> decltype(&self.m_color);

    glm::vec4 m_color{1.0f};
    glm::vec4 m_rimColor{0.0f};
    glm::vec4 m_tintColor{1.0f};
    std::shared_ptr<Texture> m_mainTexture;
    std::shared_ptr<RenderTexture> m_renderTexture;
    bool m_transparent = false;
};

} // namespace engine
