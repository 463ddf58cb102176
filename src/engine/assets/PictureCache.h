// Pictures decoded once and kept as raw pixels, so that start-up reads them instead of
// inflating every PNG again. Each decoded file names the size and time of the PNG it came
// from and carries a checksum of its pixels; one that is stale, cut short or damaged is
// never shown: the PNG is decoded and the file written again. Resources loads through it,
// and the build fills it for the pictures it draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Texture;

class PictureCache {
public:
    // The cache's folder inside a folder of generated assets.
    static std::filesystem::path FolderIn(const std::filesystem::path& generatedRoot);

    // `folder` holds the decoded files; empty: there is no cache and every load decodes.
    explicit PictureCache(std::filesystem::path folder);

    // The picture in `png`, known by `assetPath` ("Atlas/Common"): from its decoded file
    // when that is current, else decoded (then the decoded file is written again). Null,
    // with a log line, when the PNG cannot be read.
    std::shared_ptr<Texture> Load(const std::filesystem::path& png, std::string_view assetPath);

    // The decoded file of `assetPath`; empty when there is no cache.
    std::filesystem::path FileOf(std::string_view assetPath) const;

private:
    void Write(const std::filesystem::path& file, const Texture& picture, std::uintmax_t sourceSize,
               std::int64_t sourceTime);

    std::filesystem::path m_folder;
    // A cache that cannot be written says so once and is read only from then on.
    bool m_writable = true;
};

} // namespace engine
