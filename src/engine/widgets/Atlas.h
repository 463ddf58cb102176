// A picture atlas: one texture holding many named sprites, read from "<asset path>.json"
// and the PNG it names. Sprites draw from it by name, and the game's picture compositors
// write cached pictures into sprite areas and apply them. One atlas per asset path per
// engine, shared by every sprite that names it.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;
class Texture;

struct SpriteData {
    std::string Name;
    // Pixels; X, Y are the top-left corner counted from the top edge of the texture.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    // Pixels kept unstretched by sliced sprites: left, bottom, right, top.
    glm::ivec4 Border{0};
};

class Atlas {
public:
    // The atlas of this asset path in `content`, read on first use; a missing or bad file
    // stops with a ContentError.
    static std::shared_ptr<Atlas> Get(Resources& content, std::string_view assetPath);
    // The same from the running engine's content, for game code.
    static std::shared_ptr<Atlas> Get(std::string_view assetPath);

    Atlas(std::string assetPath, std::shared_ptr<Texture> texture, std::vector<SpriteData> sprites);

    const std::string& AssetPath() const { return m_assetPath; }
    // Null, with one log line, for a name the atlas does not have.
    const SpriteData* FindSprite(std::string_view name) const;
    const std::vector<SpriteData>& Sprites() const { return m_sprites; }
    // The CPU copy of the pixels that every sprite of this atlas draws from.
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

    // Writes `pixels` (bottom row first, exactly width x height of them) into the area
    // whose top-left corner is x, y counted from the top. A wrong count or an area outside
    // the texture logs one line and writes nothing. Nothing shows until Apply().
    bool WriteArea(int x, int yFromTop, int width, int height, std::span<const glm::vec4> pixels);
    // The same into a sprite's area.
    bool WriteSprite(std::string_view spriteName, std::span<const glm::vec4> pixels);
    // Uploads what was written since the last call, once, with the next frame.
    void Apply();

private:
    std::string m_assetPath;
    std::shared_ptr<Texture> m_texture;
    std::vector<SpriteData> m_sprites;
};

} // namespace engine
