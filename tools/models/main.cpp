// Writes the model prefab of every character type into the generated asset root, where
// the game loads "Prefab/Character/Car/car_<padded type id>". Usage: tagalong_models <dir>
#include "models/CharacterModel.h"
#include "pictures/AnimalLook.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tagalong_models <generated dir>\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Prefab" / "Character" / "Car";
    std::filesystem::create_directories(folder);
    for (int type = 0; type < pictures::CharacterTypeCount; ++type) {
        const models::json model = models::BuildCharacterModel(type);
        std::ofstream file(folder / (model["Name"].get<std::string>() + ".json"));
        file << model.dump(1) << '\n';
        if (!file) {
            std::cerr << "tagalong_models: cannot write " << (folder / model["Name"].get<std::string>())
                      << '\n';
            return 1;
        }
    }
    return 0;
}
