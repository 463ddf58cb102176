// Atlases: the input is "Atlas/Fuzz.json", read with its picture (a generated atlas, or
// the small "Atlas/Small.png" this target draws) as a sprite's first use reads it; then
// every sprite is looked up, and the small ones are drawn into and applied as the game's
// picture compositors do. A content error is the loader's answer; anything else is a finding.
#include "FuzzSupport.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"

#include <vector>

namespace {

constexpr int SmallSide = 64;
// Sprites up to this many pixels are drawn into.
constexpr long long DrawnPixels = SmallSide * SmallSide;

void DrawSmallPicture() {
    [[maybe_unused]] static const bool drawn = [] {
        fuzz::QuietLog();
        const std::filesystem::path file = fuzz::Scratch() / "content/Atlas/Small.png";
        std::filesystem::create_directories(file.parent_path());
        return engine::Texture(SmallSide, SmallSide).SavePng(file);
    }();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    DrawSmallPicture();
    fuzz::WriteScratch("content/Atlas/Fuzz.json", fuzz::Text(data, size));
    engine::Resources input(fuzz::Scratch() / "content", TAGALONG_GENERATED_DIR);
    std::shared_ptr<engine::Atlas> atlas;
    try {
        atlas = engine::Atlas::Get(input, "Atlas/Fuzz");
    } catch (const engine::ContentError&) {
        return 0;
    }
    std::vector<glm::vec4> pixels;
    for (const engine::SpriteData& sprite : atlas->Sprites()) {
        const engine::SpriteData* found = atlas->FindSprite(sprite.Name);
        const long long area = static_cast<long long>(found->Width) * found->Height;
        if (area > 0 && area <= DrawnPixels) {
            pixels.assign(static_cast<std::size_t>(area), glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
            atlas->WriteSprite(found->Name, pixels);
        }
    }
    atlas->Apply();
    return 0;
}
