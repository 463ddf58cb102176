// tagalong_decoded_pictures <generated folder>: decodes every picture in the folder into the
// engine's cache of decoded pictures (engine/assets/PictureCache), so that the game's first
// start reads raw pixels instead of inflating PNG files. The build runs it after drawing.
#include "engine/assets/PictureCache.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tagalong_decoded_pictures <generated folder>\n";
        return 2;
    }
    try {
        namespace fs = std::filesystem;
        const fs::path root = argv[1];
        const fs::path folder = engine::PictureCache::FolderIn(root);
        // Decoded copies of pictures no longer drawn go with the rest.
        fs::remove_all(folder);
        engine::PictureCache cache(folder);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".png") {
                continue;
            }
            fs::path assetPath = entry.path().lexically_relative(root);
            assetPath.replace_extension();
            if (!cache.Load(entry.path(), assetPath.generic_string()) ||
                !fs::is_regular_file(cache.FileOf(assetPath.generic_string()))) {
                std::cerr << "tagalong_decoded_pictures: cannot decode " << entry.path() << " into " << folder
                          << '\n';
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "tagalong_decoded_pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
