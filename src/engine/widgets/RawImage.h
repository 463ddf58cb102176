// A widget that draws a whole texture, or the part of it inside a uv rectangle: the run
// display's ability icon, cached pictures and posters shown without an atlas.
#pragma once

#include "engine/widgets/Widget.h"

#include <memory>

namespace engine {

class Texture;

class RawImage final : public Widget {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // x, y (bottom-left corner), width, height, in 0..1 of the texture.
    const glm::vec4& UvRect() const { return m_uvRect; }
    void SetUvRect(const glm::vec4& rect);

    // Widget fields and "Texture" (asset path of a picture), "UvRect" [x, y, w, h].
    void Load(const FieldReader& fields);

    void AddQuads(UiMesh& mesh) override;

private:
    std::shared_ptr<Texture> m_texture;
    glm::vec4 m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
