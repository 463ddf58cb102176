// A typeface for labels: an SDL2_ttf font opened from the first file that opens among
// those listed by the content asset "Fonts/<Name>", with its glyphs rasterised on first
// use at one base size into pages of a glyph texture (a new page when one is full).
// Characters its face lacks come from the other font's face. Labels scale the glyphs to
// their font size. One font per name per engine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Resources;
class Texture;

// One glyph at the base size, in pixels with y up from the baseline.
struct Glyph {
    int Page = -1; // -1: nothing to draw (a space)
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec2 UvMin{0.0f};
    glm::vec2 UvMax{0.0f};
    float Advance = 0.0f;
};

class Font {
public:
    // Glyph pixels per em.
    static constexpr int BaseSize = 48;
    static constexpr int PageSize = 1024;

    // The font "Fonts/<name>" of `content`. When none of its files opens (or its asset is
    // missing) it logs one line and takes the other font's files ("Main" <-> "Second");
    // with neither it is empty and labels lay out nothing.
    static std::shared_ptr<Font> Get(Resources& content, std::string_view name);
    // The same from the running engine's content, for game code.
    static std::shared_ptr<Font> Get(std::string_view name);

    // Opens the first of `files` that opens (empty when none does), and the first of
    // `fallbackFiles` for the characters that face lacks.
    Font(std::string name, const std::vector<std::filesystem::path>& files,
         const std::vector<std::filesystem::path>& fallbackFiles = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_name; }
    bool Valid() const { return m_font != nullptr; }
    const std::filesystem::path& File() const { return m_file; }
    // At the base size, in pixels.
    float Ascent() const { return m_ascent; }
    float LineHeight() const { return m_lineHeight; }

    // Rasterises the glyph on first use; an empty font gives an empty glyph.
    const Glyph& GetGlyph(char32_t codepoint);
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return m_pages; }

private:
    Glyph Rasterise(char32_t codepoint);
    // Finds room for a w x h bitmap; returns its top-left corner (from the top) on the last page.
    glm::ivec2 Place(int width, int height);

    std::string m_name;
    std::filesystem::path m_file;
    TTF_Font* m_font = nullptr;
    TTF_Font* m_fallback = nullptr;
    float m_ascent = 0.0f;
    float m_lineHeight = 0.0f;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::vector<std::shared_ptr<Texture>> m_pages;
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
};

} // namespace engine
