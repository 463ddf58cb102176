// Writes the model prefab of every character type (where the game loads
// "Prefab/Character/Car/car_<padded type id>"), its hub model ("Prefab/EduCharacter/Car/...")
// and the course's templates, their island variants and controllers into the generated
// asset root, with the list of every file written in "models.list" (paths below that root, so
// that the output is the same wherever it is written).
// Usage: tagalong_models <dir>
#include "models/CharacterModel.h"
#include "models/Course.h"
#include "pictures/AnimalLook.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void Write(const std::filesystem::path& root, const std::string& path, const models::json& tree,
           std::ofstream& list) {
    const std::filesystem::path file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << tree.dump(1) << '\n';
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    list << path << ".json\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tagalong_models <generated dir>\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        // Only our own folders are cleared: templates left over from older runs go.
        for (const char* folder : {"Prefab/Character/Car", "Prefab/EduCharacter/Car", "Prefab/Landforms",
                                   "Prefab/Obstacle", "Prefab/Decorate", "Prefab/Item", "Prefab/Effect",
                                   "Animators/Course", "Animators/EduCharacter"}) {
            std::filesystem::remove_all(root / folder);
        }
        std::filesystem::create_directories(root);
        std::ofstream list(root / "models.list");
        for (int type = 0; type < pictures::CharacterTypeCount; ++type) {
            const models::json model = models::BuildCharacterModel(type);
            Write(root, "Prefab/Character/Car/" + model["Name"].get<std::string>(), model, list);
            const models::json hubModel = models::BuildEduCharacterModel(type);
            Write(root, "Prefab/EduCharacter/Car/" + hubModel["Name"].get<std::string>(), hubModel, list);
        }
        Write(root, models::EduCharacterController, models::BuildEduCharacterController(), list);
        for (const models::Asset& asset : models::BuildCourseAssets()) {
            Write(root, asset.Path, asset.Tree, list);
        }
        if (!list) {
            throw std::runtime_error("cannot write the list of models");
        }
    } catch (const std::exception& e) {
        std::cerr << "tagalong_models: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
