/*
 * Moves pixels between PNG files, PNG bytes and a bottom-up RGBA array. Loading goes through an
 * SDL surface converted to four bytes a pixel and flips the rows. Saving flips them back, encodes
 * the whole PNG into memory through a custom SDL stream, and touches the disk only once the bytes
 * are complete. Single pixels are reached through one bounds-checked offset.
 */
#include "engine/render/Texture.h"

#include "engine/platform/Log.h"

#include <SDL_image.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Counts up atomically, so textures made on different threads get different ids and the id of a
// destroyed one is not handed out again.
std::atomic<std::uint64_t> g_nextTextureId{1};

// An SDL stream that writes into a growing byte vector; it cannot be read.
struct ByteSink {
    // Not owned: the vector and the sink must both outlive the stream.
    std::vector<std::uint8_t>* Bytes;
    // May lie past the end after a seek; the next write then grows the vector, and the gap reads
    // as zeros.
    std::size_t Position;
};

ByteSink& SinkOf(SDL_RWops* stream) {
    return *static_cast<ByteSink*>(stream->hidden.unknown.data1);
}

SDL_RWops* OpenByteSink(ByteSink& sink) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(SinkOf(self).Bytes->size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        ByteSink& target = SinkOf(self);
        // With 100 bytes written, an offset of -10 from the end gives position 90.
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(target.Position)
                                                    : static_cast<Sint64>(target.Bytes->size());
        if (base + offset < 0) {
            return SDL_SetError("seek before the start of a PNG being encoded");
        }
        target.Position = static_cast<std::size_t>(base + offset);
        return base + offset;
    };
    stream->read = [](SDL_RWops* /*self*/, void* /*data*/, std::size_t /*size*/, std::size_t /*count*/) {
        SDL_SetError("a PNG being encoded cannot be read");
        return std::size_t{0};
    };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        ByteSink& target = SinkOf(self);
        const std::size_t length = size * count;
        // Grows only when the write passes the end: 4 bytes at position 8 of a 10-byte vector make
        // it 12, while a write inside the data overwrites it in place.
        if (target.Position + length > target.Bytes->size()) {
            target.Bytes->resize(target.Position + length);
        }
        std::memcpy(target.Bytes->data() + target.Position, data, length);
        target.Position += length;
        // SDL expects the number of items written here, not the number of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        // Frees the stream alone; the encoded bytes stay in the caller's vector.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Writes the pixels (rows from the bottom) as a PNG, whose rows run from the top, to
// `stream` and closes it; `what` names the image in log lines.
bool WritePng(int width, int height, const std::vector<std::uint8_t>& pixels, SDL_RWops* stream,
              const std::string& what) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(pixels.size());
    for (int y = 0; y < height; ++y) {
        // In an image 3 rows high, output row 0 takes stored row 2, row 1 stays, and row 2 takes
        // stored row 0.
        std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                    pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    }
    // The surface borrows these pixels instead of copying them, so the flipped rows must live
    // until it is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32,
                                                              static_cast<int>(row), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("could not make an image of " + what + ": " + SDL_GetError());
        // The encoder closes the stream on the other path; here it is never reached, so the stream
        // is closed by hand.
        SDL_RWclose(stream);
        return false;
    }
    // The last argument makes SDL_image close the stream, which must not be used afterwards.
    const bool saved = IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Warning("could not write image " + what + ": " + IMG_GetError());
    }
    return saved;
}

} // namespace

Texture::Texture(int width, int height) : m_width(width), m_height(height), m_id(g_nextTextureId++) {
    // Checked before the allocation, because a negative size cast to an unsigned type would ask
    // for an enormous buffer.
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
    // This format keeps the bytes in r, g, b, a order on any machine, whatever layout the file
    // had.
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
        // A surface row can be padded, so the source advances by its pitch while only the pixel
        // bytes of the row are copied.
        const auto* source =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(texture->m_pixels.data() + static_cast<std::size_t>(rgba->h - 1 - y) * row, source, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) {
        return false;
    }
    // The file is written whole or not at all: a short write, or buffered bytes the close
    // could not flush (a full disk), takes the file away again.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        Log::Warning("could not write image " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Saved at once, since closing the file may overwrite errno; the log line reports this value
    // if the write failed, and the later one if only the close did.
    const int writeError = errno;
    const bool closed = std::fclose(out) == 0;
    if (written && closed) {
        return true;
    }
    Log::Warning("could not write image " + file.string() + ": " +
                 std::strerror(written ? errno : writeError));
    std::error_code ignored;
    // Only a regular file is removed, so a path that names a device or pipe is left in place. The
    // error code overloads keep a failed clean-up from throwing.
    if (std::filesystem::is_regular_file(file, ignored)) {
        std::filesystem::remove(file, ignored);
    }
    return false;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> bytes;
    ByteSink sink{&bytes, 0};
    SDL_RWops* stream = OpenByteSink(sink);
    if (!stream) {
        Log::Warning(std::string("could not encode an image as PNG: ") + SDL_GetError());
        return {};
    }
    // The stream is closed by now whether this succeeds or not, and a failure discards any partly
    // written bytes.
    if (!WritePng(m_width, m_height, m_pixels, stream, "in memory")) {
        return {};
    }
    return bytes;
}

// Gives the index of a pixel's red byte: in a texture 4 wide, pixel (1, 2) is at (2 * 4 + 1) * 4 =
// 36. Throws for coordinates outside the image.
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
    // Clamps first so that 1.5 becomes 255 instead of overflowing the byte, then rounds: 0.25
    // gives 63.75 and is stored as 64. The version does not change, so Apply() must follow a batch
    // of edits.
    const glm::vec4 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(bytes[i]);
    }
}

} // namespace engine
