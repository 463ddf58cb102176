// Level configurations: the input is "Level/Fuzz.json", read as the level configuration
// manager reads a generated one, checked as the run scene's start checks it (against the
// run scene's shipped pools, then without pools as a scene without a pool manager does),
// then made ready for the layers. A content error is the loader's or the
// check's answer; anything else is a finding.
#include "FuzzSupport.h"
#include "course/level/LevelConfig.h"
#include "course/level/LevelConfigCheck.h"
#include "engine/assets/FieldReader.h"
#include "pools/PoolConfig.h"

namespace {

const PoolConfig& RunScenePools() {
    static const PoolConfig pools = [] {
        PoolConfig config;
        config.Load(engine::FieldReader(fuzz::ShippedComponent("RunScene", "PoolManager"),
                                        "content/Scenes/RunScene.json")
                        .Child("Config"));
        return config;
    }();
    return pools;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    fuzz::GameEngine();
    const PoolConfig& pools = RunScenePools();
    fuzz::ReadInput("Level/Fuzz", data, size, [&](const engine::FieldReader& fields) {
        LevelConfig config;
        config.Load(fields);
        LevelConfigCheck::Check(config, fields.Context(), nullptr);
        LevelConfigCheck::Check(config, fields.Context(), &pools);
        config.Init();
    });
    return 0;
}
