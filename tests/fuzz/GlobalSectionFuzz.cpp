// One section of the global configuration: the input is "DataConfig/Fuzz.json", read as the
// camera, character, input or theme configuration (the build names the section's record in
// FUZZ_SECTION) through that record's loader, in a running game whose shipped assets the
// section names (materials, textures, templates). A content error is the loader's answer;
// anything else is a finding.
#include "FuzzSupport.h"
#include "engine/assets/FieldReader.h"
#include "frame/config/CameraConfig.h"
#include "frame/config/CharacterConfig.h"
#include "frame/config/InputConfig.h"
#include "frame/config/ThemeConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    fuzz::GameEngine();
    fuzz::ReadInput("DataConfig/Fuzz", data, size, [](const engine::FieldReader& fields) {
        FUZZ_SECTION section;
        section.Load(fields);
    });
    return 0;
}
