// Writes the level configuration into the generated asset root, where the game loads
// "Level/LevelConfig". Usage: tagalong_levels <generated dir>; tagalong_levels --pools
// prints the pool configuration sized from it, for the run and tutorial scenes.
#include "levels/LevelBuilder.h"
#include "levels/PoolPlan.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tagalong_levels <generated dir> | --pools\n";
        return 2;
    }
    const levels::json config = levels::BuildLevelConfig();
    if (std::string_view(argv[1]) == "--pools") {
        std::cout << levels::BuildPoolConfig(config).dump(1) << '\n';
        return 0;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Level";
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / "LevelConfig.json");
    file << config.dump(1) << '\n';
    if (!file) {
        std::cerr << "tagalong_levels: cannot write " << (folder / "LevelConfig.json") << '\n';
        return 1;
    }
    return 0;
}
