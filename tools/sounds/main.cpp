// tagalong_sounds <output folder> [id ...]: renders every clip of the recipe table (or
// only the named ones) into <output folder>/Audio/<id>.wav, the same bytes on every run.
// The build runs it for the whole table.
#include "Generator.h"
#include "Recipes.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tagalong_sounds <output folder> [id ...]\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        if (argc == 2) {
            // Only our own folder is cleared: clips left over from older runs go.
            std::filesystem::remove_all(root / "Audio");
            for (const sounds::Recipe& recipe : sounds::Recipes()) {
                sounds::WriteClip(root, recipe);
            }
        }
        for (int i = 2; i < argc; ++i) {
            sounds::WriteClip(root, sounds::FindRecipe(argv[i]));
        }
    } catch (const std::exception& e) {
        std::cerr << "tagalong_sounds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
