// tagalong_pictures <output folder>: draws every picture the game needs into the folder
// (Atlas/, TextureCache/, the islands' ground textures in Texture/Ground/ and the hub's
// logos in Texture/Logo/), the same bytes on every run, lettering the logos and the splash in the first
// font of the game's main font list that is installed. The build runs it.
#include "Atlases.h"
#include "CachedPictures.h"
#include "GroundTextures.h"
#include "LogoArt.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

std::filesystem::path GameFont() {
    std::ifstream in(PICTURES_FONT_LIST);
    const nlohmann::json fonts = nlohmann::json::parse(in);
    for (const std::string file : fonts.at("Files")) {
        if (std::filesystem::is_regular_file(file)) {
            return file;
        }
    }
    throw std::runtime_error("none of the fonts in " + std::string(PICTURES_FONT_LIST) + " is installed");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tagalong_pictures <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        // Only our own folders are cleared: pictures left over from older runs go.
        std::filesystem::remove_all(root / "Atlas");
        std::filesystem::remove_all(root / "TextureCache");
        std::filesystem::remove_all(root / "Texture" / "Ground");
        std::filesystem::remove_all(root / "Texture" / "Logo");
        pictures::WriteCommonAtlas(root);
        pictures::WriteShareAtlas(root);
        pictures::WritePartyAtlas(root);
        const std::filesystem::path font = GameFont();
        pictures::WriteLoadingAtlas(root, font);
        pictures::WriteCachedPictures(root);
        pictures::WriteGroundTextures(root);
        pictures::WriteLogos(root, font);
    } catch (const std::exception& e) {
        std::cerr << "tagalong_pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
