// Fonts: the input is "Fonts/Main.json" beside the shipped "Fonts/Second.json". Both
// fonts are opened (each falls back to the other's files) as a label's first use opens
// them, and a few glyphs are drawn: Latin, Chinese, a space and one neither face has.
// A content error is the loader's answer; anything else is a finding.
#include "FuzzSupport.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/Font.h"

#include <fstream>
#include <sstream>

namespace {

constexpr char32_t Drawn[] = {U'A', U'g', U'\u4e2d', U' ', U'\U0001F600'};

void CopyShippedSecond() {
    [[maybe_unused]] static const bool copied = [] {
        fuzz::QuietLog();
        std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / "Fonts/Second.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        fuzz::WriteScratch("content/Fonts/Second.json", text.str());
        return true;
    }();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    CopyShippedSecond();
    fuzz::WriteScratch("content/Fonts/Main.json", fuzz::Text(data, size));
    engine::Resources input(fuzz::Scratch() / "content");
    for (const char* name : {"Main", "Second"}) {
        try {
            const std::shared_ptr<engine::Font> font = engine::Font::Get(input, name);
            for (const char32_t codepoint : Drawn) {
                font->GetGlyph(codepoint);
            }
        } catch (const engine::ContentError&) {
        }
    }
    return 0;
}
