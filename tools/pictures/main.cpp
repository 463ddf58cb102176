// tagalong_pictures <output folder>: draws every picture the game needs into the folder
// (Atlas/, TextureCache/ and the islands' ground textures in Texture/Ground/), the same
// bytes on every run. The build runs it.
#include "Atlases.h"
#include "CachedPictures.h"
#include "GroundTextures.h"

#include <exception>
#include <filesystem>
#include <iostream>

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
        pictures::WriteCommonAtlas(root);
        pictures::WriteShareAtlas(root);
        pictures::WritePartyAtlas(root);
        pictures::WriteLoadingAtlas(root);
        pictures::WriteCachedPictures(root);
        pictures::WriteGroundTextures(root);
    } catch (const std::exception& e) {
        std::cerr << "tagalong_pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
