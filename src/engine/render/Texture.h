// An RGBA image with 8 bits a channel, kept on the CPU: loaded from a PNG file, read
// and written pixel by pixel, saved as a PNG file or encoded as PNG bytes. Materials use
// textures; the renderer uploads one again whenever Apply() has marked new pixels. Frame
// captures are textures too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace engine {

// Pixel (0, 0) is the bottom-left corner, as on the screen.
class Texture {
public:
    // A texture of this size, transparent black.
    Texture(int width, int height);

    // The image in a PNG file, or null (with a log line) when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // Writes the image as a PNG file; false (with a log line, and no file left) when it cannot.
    bool SavePng(const std::filesystem::path& file) const;
    // The image as the bytes of a PNG file; empty (with a log line) when it cannot be encoded.
    std::vector<std::uint8_t> EncodePng() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Channels in 0..1.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Rows from the bottom, four bytes (r, g, b, a) a pixel.
    std::vector<std::uint8_t>& Pixels() { return m_pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    // Marks the pixels as changed, so the next frame draws with them.
    void Apply() { ++m_version; }

    std::uint64_t Id() const { return m_id; }
    std::uint64_t Version() const { return m_version; }

private:
    std::size_t Offset(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_id;
    std::uint64_t m_version = 0;
};

} // namespace engine
