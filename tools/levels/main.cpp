// Writes the level configurations into the generated asset root, where the game loads
// "Level/LevelConfig" (runs) and "Level/TutorialLevelConfig" (the tutorial). Usage:
// tagalong_levels <generated dir>; tagalong_levels --pools prints the pool configuration sized
// from the run's, for the run and tutorial scenes.
#include "levels/LevelBuilder.h"
#include "levels/PoolPlan.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

bool Write(const std::filesystem::path& path, const levels::json& config) {
    std::ofstream file(path);
    file << config.dump(1) << '\n';
    if (!file) {
        std::cerr << "tagalong_levels: cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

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
    const bool written = Write(folder / "LevelConfig.json", config) &&
                         Write(folder / "TutorialLevelConfig.json", levels::BuildTutorialLevelConfig());
    return written ? 0 : 1;
}
