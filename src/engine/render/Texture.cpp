#include "engine/render/Texture.h"

#include "engine/platform/Log.h"

#include <SDL_image.h>
#include <atomic>
#include <cstring>
#include <glm/common.hpp>
#include <stdexcept>

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextTextureId{1};

} // namespace

Texture::Texture(int width, int height) : m_width(width), m_height(height), m_id(g_nextTextureId++) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a texture needs a positive size");
    }
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Log::Warning("could not read image " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("could not convert image " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* source =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(texture->m_pixels.data() + static_cast<std::size_t>(rgba->h - 1 - y) * row, source, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    std::vector<std::uint8_t> topDown(m_pixels.size());
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                    m_pixels.data() + static_cast<std::size_t>(m_height - 1 - y) * row, row);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), m_width, m_height, 32,
                                                              static_cast<int>(row), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("could not make an image of " + file.string() + ": " + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Warning("could not write image " + file.string() + ": " + IMG_GetError());
    }
    return saved;
}

std::size_t Texture::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw std::out_of_range("pixel outside the texture");
    }
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) *
           4;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    const std::uint8_t* p = m_pixels.data() + Offset(x, y);
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    std::uint8_t* p = m_pixels.data() + Offset(x, y);
    const glm::vec4 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(bytes[i]);
    }
}

} // namespace engine
