/*
 * Loads sprite atlases from JSON, finds their sprites by name and writes pixels into their areas.
 * Loading checks each sprite's area against the texture before the Atlas is built, so bad content
 * stops there rather than at drawing. Writes go from sprite name to area to single pixels of the
 * shared texture, and Apply then hands the changes on. Areas count y from the top while the
 * texture counts it from the bottom, so WriteArea converts between the two.
 */
#include "engine/widgets/Atlas.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Whether the area whose top-left corner is x, y lies inside the texture; compared by
// subtraction, so that no corner far outside overflows.
bool Inside(int x, int y, int width, int height, const Texture& texture) {
    return x >= 0 && y >= 0 && width > 0 && height > 0 && x <= texture.Width() - width &&
           y <= texture.Height() - height;
}

std::shared_ptr<Atlas> Read(Resources& resources, std::string_view assetPath) {
    const FieldReader fields(resources.LoadJson(assetPath), Resources::DisplayName(assetPath));
    std::string picture = fields.Get<std::string>("Texture");
    // LoadTexture gets the name without its extension; the error message below puts it back.
    if (picture.ends_with(".png")) {
        picture.resize(picture.size() - 4);
    }
    std::shared_ptr<Texture> texture = resources.LoadTexture(picture);
    if (!texture) {
        // The lines after this dereference the texture, so they rely on Fail not returning.
        fields.Fail("Texture", "the picture '" + picture + ".png' cannot be read");
    }
    // Both sizes are optional: a missing one defaults to the texture's own and so matches.
    if (texture->Width() != fields.GetOr("Width", texture->Width()) ||
        texture->Height() != fields.GetOr("Height", texture->Height())) {
        fields.Fail("Width", "does not match the picture's size");
    }
    std::vector<SpriteData> sprites;
    for (const FieldReader& sprite : fields.Elements("Sprites")) {
        SpriteData data;
        data.Name = sprite.Get<std::string>("Name");
        data.X = sprite.Get<int>("X");
        data.Y = sprite.Get<int>("Y");
        data.Width = sprite.Get<int>("Width");
        data.Height = sprite.Get<int>("Height");
        if (!Inside(data.X, data.Y, data.Width, data.Height, *texture)) {
            sprite.Fail("X", "sprite '" + data.Name + "' does not lie inside the picture");
        }
        if (sprite.Has("Border")) {
            const std::vector<int> border = sprite.Get<std::vector<int>>("Border");
            // The count is checked first because the four elements are then read by index.
            if (border.size() != 4) {
                sprite.Fail("Border", "needs four numbers: left, bottom, right, top");
            }
            data.Border = {border[0], border[1], border[2], border[3]};
        }
        sprites.push_back(std::move(data));
    }
    return std::make_shared<Atlas>(std::string(assetPath), std::move(texture), std::move(sprites));
}

} // namespace

std::shared_ptr<Atlas> Atlas::Get(Resources& content, std::string_view assetPath) {
    return content.Shared<Atlas>(assetPath, [&] { return Read(content, assetPath); });
}

std::shared_ptr<Atlas> Atlas::Get(std::string_view assetPath) {
    return Get(Resources::Get(), assetPath);
}

Atlas::Atlas(std::string assetPath, std::shared_ptr<Texture> texture, std::vector<SpriteData> sprites)
    : m_assetPath(std::move(assetPath)), m_texture(std::move(texture)), m_sprites(std::move(sprites)) {}

// Searches in file order, so the first of two sprites with the same name wins. The pointer leads
// into m_sprites and must not outlive the atlas.
const SpriteData* Atlas::FindSprite(std::string_view name) const {
    for (const SpriteData& sprite : m_sprites) {
        if (sprite.Name == name) {
            return &sprite;
        }
    }
    Log::Warning("atlas '" + m_assetPath + "' has no sprite '" + std::string(name) + "'");
    return nullptr;
}

bool Atlas::WriteArea(int x, int yFromTop, int width, int height, std::span<const glm::vec4> pixels) {
    if (!Inside(x, yFromTop, width, height, *m_texture)) {
        Log::Warning("atlas '" + m_assetPath + "': area " + std::to_string(width) + "x" +
                     std::to_string(height) + " at " + std::to_string(x) + "," + std::to_string(yFromTop) +
                     " lies outside the texture");
        return false;
    }
    // Inside has already shown both sizes to be positive, so the casts keep their values, and the
    // product is formed in size_t rather than int.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log::Warning("atlas '" + m_assetPath + "': " + std::to_string(pixels.size()) +
                     " pixels for an area of " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    // The area's lowest row, counted from the bottom edge: in a texture 256 high, an area 20 high
    // that starts 10 from the top has its lowest row at 256 - 10 - 20 = 226.
    const int bottom = m_texture->Height() - yFromTop - height;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            m_texture->SetPixel(x + column, bottom + row,
                                pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(column)]);
        }
    }
    return true;
}

bool Atlas::WriteSprite(std::string_view spriteName, std::span<const glm::vec4> pixels) {
    const SpriteData* sprite = FindSprite(spriteName);
    // For an unknown name FindSprite has already logged, so this just returns false.
    return sprite && WriteArea(sprite->X, sprite->Y, sprite->Width, sprite->Height, pixels);
}

void Atlas::Apply() {
    m_texture->Apply();
}

} // namespace engine
