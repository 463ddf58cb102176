// Pool configurations: the input is "Scenes/Fuzz.json"'s pool record (PoolManager.Config),
// read as the pool manager reads it when a scene loads, then held against the run scene's
// shipped level configuration as the level check holds the scene's pools. A content error
// is the loader's or the check's answer; anything else is a finding.
#include "FuzzSupport.h"
#include "course/level/LevelConfig.h"
#include "course/level/LevelConfigCheck.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "pools/PoolConfig.h"

namespace {

const LevelConfig& RunSceneLevel() {
    static const LevelConfig level = [] {
        constexpr const char* path = "Level/LevelConfig";
        LevelConfig config;
        config.Load(engine::FieldReader(fuzz::GameEngine().GetResources().LoadJson(path),
                                        engine::Resources::DisplayName(path)));
        return config;
    }();
    return level;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    const LevelConfig& level = RunSceneLevel();
    fuzz::ReadInput("Scenes/Fuzz", data, size, [&](const engine::FieldReader& fields) {
        PoolConfig pools;
        pools.Load(fields);
        LevelConfigCheck::Check(level, engine::Resources::DisplayName("Level/LevelConfig"), &pools);
    });
    return 0;
}
