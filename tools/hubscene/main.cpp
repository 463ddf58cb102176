// Writes the hub scene ("Scenes/EduScene"), its animator controllers and the hub screen's
// long lists ("Prefab/UI") into the generated asset root, from the characters of the
// content's character configuration, with the list of every file written in "hub.list" (paths
// below that root).
// Usage: tagalong_hubscene <content dir> <generated dir>
#include "hubscene/HubScene.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tagalong_hubscene <content dir> <generated dir>\n";
        return 2;
    }
    try {
        const std::filesystem::path content = argv[1];
        const std::filesystem::path root = argv[2];
        std::ifstream in(content / "DataConfig" / "Character Data Config.json");
        if (!in) {
            throw std::runtime_error("cannot read the character configuration");
        }
        const hubscene::json characters = hubscene::json::parse(in);
        std::filesystem::remove_all(root / "Animators" / "Hub");
        std::filesystem::create_directories(root);
        std::ofstream list(root / "hub.list");
        for (const models::Asset& asset : hubscene::BuildHubAssets(characters)) {
            const std::filesystem::path file = root / (asset.Path + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream out(file);
            out << asset.Tree.dump(1) << '\n';
            if (!out) {
                throw std::runtime_error("cannot write " + file.string());
            }
            list << asset.Path << ".json\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "tagalong_hubscene: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
