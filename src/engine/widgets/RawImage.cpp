/*
 * Draws a texture as one quad centred on the widget's origin; the setters call MarkChanged only
 * when the value differs, so setting the same value again costs no change.
 */
#include "engine/widgets/RawImage.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UiMesh.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture != m_texture) {
        m_texture = std::move(texture);
        MarkChanged();
    }
}

void RawImage::SetUvRect(const glm::vec4& rect) {
    if (rect != m_uvRect) {
        m_uvRect = rect;
        MarkChanged();
    }
}

void RawImage::AddQuads(UiMesh& mesh) {
    if (m_texture) {
        const glm::vec2 half = Size() * 0.5f;
        const glm::vec2 uvMin(m_uvRect.x, m_uvRect.y);
        // The rectangle holds a corner and a size, the quad takes two corners: (0.5, 0, 0.5, 1)
        // gives (0.5, 0) to (1, 1), the right half.
        mesh.AddQuad(m_texture.get(), -half, half, uvMin, uvMin + glm::vec2(m_uvRect.z, m_uvRect.w));
    }
}

void RawImage::Load(const FieldReader& fields) {
    Widget::Load(fields);
    if (fields.Has("Texture")) {
        m_texture = Services().Resources.LoadTexture(fields.Get<std::string>("Texture"));
    }
    m_uvRect = fields.GetOr("UvRect", m_uvRect);
}

} // namespace engine
