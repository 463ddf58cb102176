/*
 * Turns the current atlas area into quads centred on the widget's origin: one for a simple sprite,
 * one cut short for a filled one, nine for a sliced one with borders. The atlas and the name
 * together select m_data, so a change of either must go through Resolve, which also marks the
 * widget changed. Without an area nothing is drawn.
 */
#include "engine/widgets/Sprite.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/UiMesh.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Both name lists follow the order of their enums, since Load casts the result of GetEnum.
constexpr std::array<std::string_view, 3> TypeNames{"Simple", "Sliced", "Filled"};
constexpr std::array<std::string_view, 2> DirectionNames{"Horizontal", "Vertical"};

} // namespace

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
    if (atlas != m_atlas) {
        m_atlas = std::move(atlas);
        Resolve();
    }
}

void Sprite::SetSpriteName(std::string_view name) {
    if (name != m_spriteName) {
        m_spriteName = name;
        Resolve();
    }
}

void Sprite::Resolve() {
    m_data = m_atlas && !m_spriteName.empty() ? m_atlas->FindSprite(m_spriteName) : nullptr;
    MarkChanged();
}

void Sprite::SetType(SpriteType type) {
    if (type != m_type) {
        m_type = type;
        MarkChanged();
    }
}

void Sprite::SetFillAmount(float amount) {
    // Clamped before the comparison, so a value of 1.2 on a full bar changes nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != m_fillAmount) {
        m_fillAmount = amount;
        MarkChanged();
    }
}

void Sprite::SetFillDirection(FillDirection direction) {
    if (direction != m_fillDirection) {
        m_fillDirection = direction;
        MarkChanged();
    }
}

void Sprite::AddQuads(UiMesh& mesh) {
    if (!m_data) {
        return;
    }
    // m_data is set only while there is an atlas, so m_atlas is not null here.
    const Texture* texture = m_atlas->GetTexture().get();
    // The size of one atlas pixel in texture coordinates. Sprite rows are counted from the top: in
    // a texture 256 high, a sprite at Y 10 with height 20 has its bottom edge 226 pixels up.
    const glm::vec2 texel(1.0f / static_cast<float>(texture->Width()),
                          1.0f / static_cast<float>(texture->Height()));
    // The sprite's corners in texture coordinates (v up from the bottom of the texture).
    const glm::vec2 uvMin = glm::vec2(m_data->X, texture->Height() - m_data->Y - m_data->Height) * texel;
    const glm::vec2 uvMax = uvMin + glm::vec2(m_data->Width, m_data->Height) * texel;
    const glm::vec2 half = Size() * 0.5f;

    if (m_type == SpriteType::Filled) {
        glm::vec2 max = half;
        glm::vec2 uvTop = uvMax;
        const int axis = m_fillDirection == FillDirection::Horizontal ? 0 : 1;
        // The quad and its texture area are cut by the same share, so the picture is not squeezed:
        // 0.25 of a width of 200 runs from -100 to -50.
        max[axis] = -half[axis] + Size()[axis] * m_fillAmount;
        uvTop[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * m_fillAmount;
        mesh.AddQuad(texture, -half, max, uvMin, uvTop);
        return;
    }
    if (m_type == SpriteType::Simple || m_data->Border == glm::ivec4(0)) {
        mesh.AddQuad(texture, -half, half, uvMin, uvMax);
        return;
    }
    // Sliced: borders keep one canvas unit per atlas pixel, shrunk together when the
    // widget is smaller than its two borders.
    glm::vec2 low(m_data->Border.x, m_data->Border.y);
    glm::vec2 high(m_data->Border.z, m_data->Border.w);
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        if (both > Size()[axis] && both > 0.0f) {
            // Borders of 30 and 10 on a width of 20 shrink by 0.5 to 15 and 5, leaving a middle of
            // no width.
            const float shrink = Size()[axis] / both;
            low[axis] *= shrink;
            high[axis] *= shrink;
        }
    }
    const std::array<float, 4> xs{-half.x, -half.x + low.x, half.x - high.x, half.x};
    const std::array<float, 4> ys{-half.y, -half.y + low.y, half.y - high.y, half.y};
    // The texture edges use the full borders even when the drawn ones have shrunk, so the corners
    // are scaled down, not cropped.
    const std::array<float, 4> us{uvMin.x, uvMin.x + m_data->Border.x * texel.x,
                                  uvMax.x - m_data->Border.z * texel.x, uvMax.x};
    const std::array<float, 4> vs{uvMin.y, uvMin.y + m_data->Border.y * texel.y,
                                  uvMax.y - m_data->Border.w * texel.y, uvMax.y};
    // The stretched middle samples from half a texel inside its edges, so that filtering
    // does not smear the border's colour across it.
    const glm::vec2 inset = texel * 0.5f;
    const auto span = [](const std::array<float, 4>& edges, int i, float inset) {
        return i == 1 ? glm::vec2(edges[1] + inset, edges[2] - inset) : glm::vec2(edges[i], edges[i + 1]);
    };
    for (int row = 0; row < 3; ++row) {
        const glm::vec2 v = span(vs, row, inset.y);
        for (int column = 0; column < 3; ++column) {
            const glm::vec2 u = span(us, column, inset.x);
            mesh.AddQuad(texture, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {u.x, v.x},
                         {u.y, v.y});
        }
    }
}

void Sprite::Load(const FieldReader& fields) {
    Widget::Load(fields);
    if (fields.Has("Atlas")) {
        m_atlas = Atlas::Get(Services().Resources, fields.Get<std::string>("Atlas"));
    }
    // Set without the setter: the name must be looked up in the atlas just loaded, by the one
    // Resolve at the end.
    m_spriteName = fields.GetOr<std::string>("SpriteName", m_spriteName);
    if (fields.Has("SpriteType")) {
        m_type = static_cast<SpriteType>(fields.GetEnum("SpriteType", TypeNames));
    }
    SetFillAmount(fields.GetOr("FillAmount", m_fillAmount));
    if (fields.Has("FillDirection")) {
        m_fillDirection = static_cast<FillDirection>(fields.GetEnum("FillDirection", DirectionNames));
    }
    Resolve();
}

} // namespace engine
