#include "engine/assets/PictureCache.h"

#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A decoded file: this header, then the pixels as the texture holds them (rows from the
// bottom, four bytes a pixel). Numbers are little-endian.
constexpr std::array<std::uint8_t, 4> Magic{'T', 'G', 'P', 'X'};
constexpr std::uint32_t Version = 1;
// Magic, version, width, height (4 bytes each); source size, source time, checksum (8 each).
constexpr std::size_t HeaderBytes = 40;
// No picture of the game is larger; a header beyond it is damaged.
constexpr std::uint32_t MaxSide = 16384;

struct Header {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint64_t SourceSize = 0;
    std::int64_t SourceTime = 0;
    std::uint64_t Checksum = 0;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::uint64_t Read(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

void Put(std::uint8_t* bytes, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint64_t Mix(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * 0x9e3779b97f4a7c15ull;
    return state ^ (state >> 29);
}

// A checksum of the size and pixels that any change of a single word alters: each step is
// a one-to-one map of the lane's state. Four lanes keep it near the speed of reading memory.
std::uint64_t Checksum(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& bytes) {
    std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i + 8 * lane, sizeof(word));
            lanes[lane] = Mix(lanes[lane], word);
        }
    }
    for (; i < bytes.size(); ++i) {
        lanes[0] = Mix(lanes[0], bytes[i]);
    }
    std::uint64_t sum = Mix(Mix(0, width), height);
    for (const std::uint64_t lane : lanes) {
        sum = Mix(sum, lane);
    }
    return sum;
}

std::array<std::uint8_t, HeaderBytes> Encode(const Header& header) {
    std::array<std::uint8_t, HeaderBytes> bytes{};
    std::memcpy(bytes.data(), Magic.data(), Magic.size());
    Put(&bytes[4], Version, 4);
    Put(&bytes[8], header.Width, 4);
    Put(&bytes[12], header.Height, 4);
    Put(&bytes[16], header.SourceSize, 8);
    Put(&bytes[24], static_cast<std::uint64_t>(header.SourceTime), 8);
    Put(&bytes[32], header.Checksum, 8);
    return bytes;
}

// The header in `bytes`; none when it is not one of ours.
std::optional<Header> Decode(const std::array<std::uint8_t, HeaderBytes>& bytes) {
    if (std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0 || Read(&bytes[4], 4) != Version) {
        return std::nullopt;
    }
    Header header;
    header.Width = static_cast<std::uint32_t>(Read(&bytes[8], 4));
    header.Height = static_cast<std::uint32_t>(Read(&bytes[12], 4));
    header.SourceSize = Read(&bytes[16], 8);
    header.SourceTime = static_cast<std::int64_t>(Read(&bytes[24], 8));
    header.Checksum = Read(&bytes[32], 8);
    return header;
}

// The picture in a decoded file made from a source of this size and time; null when there
// is no file or it was made from another source, and null with a log line when it is damaged.
std::shared_ptr<Texture> ReadDecoded(const fs::path& file, std::uintmax_t sourceSize,
                                     std::int64_t sourceTime) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    const File in(error ? nullptr : std::fopen(file.c_str(), "rb"));
    if (!in) {
        return nullptr;
    }
    const auto damaged = [&](const char* what) {
        Log::Info("decoded picture " + file.string() + " " + what + "; the picture is decoded again");
        return nullptr;
    };
    std::array<std::uint8_t, HeaderBytes> bytes{};
    if (size < bytes.size() || std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) {
        return damaged("is cut short");
    }
    const std::optional<Header> header = Decode(bytes);
    if (!header) {
        return damaged("has no header of ours");
    }
    if (header->SourceSize != sourceSize || header->SourceTime != sourceTime) {
        return nullptr;
    }
    if (header->Width < 1 || header->Height < 1 || header->Width > MaxSide || header->Height > MaxSide) {
        return damaged("gives a size no picture has");
    }
    // Checked before the pixels are made room for, so a damaged size never asks for memory.
    const std::uintmax_t pixelBytes = std::uintmax_t{header->Width} * header->Height * 4;
    if (size < HeaderBytes + pixelBytes) {
        return damaged("is cut short");
    }
    if (size > HeaderBytes + pixelBytes) {
        return damaged("runs on past its pixels");
    }
    auto picture =
        std::make_shared<Texture>(static_cast<int>(header->Width), static_cast<int>(header->Height));
    std::vector<std::uint8_t>& pixels = picture->Pixels();
    if (std::fread(pixels.data(), 1, pixels.size(), in.get()) != pixels.size()) {
        return damaged("is cut short");
    }
    if (Checksum(header->Width, header->Height, pixels) != header->Checksum) {
        return damaged("does not match its checksum");
    }
    return picture;
}

// The size and time that key a source file; none when it cannot be read.
std::optional<std::pair<std::uintmax_t, std::int64_t>> SourceKey(const fs::path& png) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(png, error);
    if (error) {
        return std::nullopt;
    }
    const fs::file_time_type time = fs::last_write_time(png, error);
    if (error) {
        return std::nullopt;
    }
    return std::pair{size, static_cast<std::int64_t>(time.time_since_epoch().count())};
}

} // namespace

fs::path PictureCache::FolderIn(const fs::path& generatedRoot) {
    return generatedRoot.empty() ? fs::path{} : generatedRoot / "DecodedPictures";
}

PictureCache::PictureCache(fs::path folder) : m_folder(std::move(folder)) {}

fs::path PictureCache::FileOf(std::string_view assetPath) const {
    return m_folder.empty() ? fs::path{} : m_folder / (std::string(assetPath) + ".pixels");
}

std::shared_ptr<Texture> PictureCache::Load(const fs::path& png, std::string_view assetPath) {
    const auto key = SourceKey(png);
    if (m_folder.empty() || !key) {
        return Texture::Load(png);
    }
    const fs::path file = FileOf(assetPath);
    if (std::shared_ptr<Texture> cached = ReadDecoded(file, key->first, key->second)) {
        return cached;
    }
    std::shared_ptr<Texture> picture = Texture::Load(png);
    if (picture && m_writable) {
        Write(file, *picture, key->first, key->second);
    }
    return picture;
}

void PictureCache::Write(const fs::path& file, const Texture& picture, std::uintmax_t sourceSize,
                         std::int64_t sourceTime) {
    Header header;
    header.Width = static_cast<std::uint32_t>(picture.Width());
    header.Height = static_cast<std::uint32_t>(picture.Height());
    header.SourceSize = sourceSize;
    header.SourceTime = sourceTime;
    header.Checksum = Checksum(header.Width, header.Height, picture.Pixels());
    const std::array<std::uint8_t, HeaderBytes> bytes = Encode(header);
    // Written aside and renamed over the old file, so a reader (another game on the same
    // folder) sees the old file or the new one, never half of one.
    fs::path temporary = file;
    temporary += '.';
    temporary += std::to_string(::getpid());
    temporary += ".tmp";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    bool written = false;
    if (File out{std::fopen(temporary.c_str(), "wb")}) {
        written = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() &&
                  std::fwrite(picture.Pixels().data(), 1, picture.Pixels().size(), out.get()) ==
                      picture.Pixels().size();
        written = std::fclose(out.release()) == 0 && written;
    }
    if (written) {
        fs::rename(temporary, file, error);
        written = !error;
    }
    if (!written) {
        fs::remove(temporary, error);
        Log::Info("decoded pictures cannot be written to " + m_folder.string() +
                  "; pictures are decoded at every start");
        m_writable = false;
    }
}

} // namespace engine
