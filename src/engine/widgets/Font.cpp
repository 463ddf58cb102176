/*
 * Opens font faces through SDL_ttf and draws glyphs on demand into shared texture pages. GetGlyph
 * looks in the cache first; on a miss Rasterise renders the glyph, crops it to its inked pixels,
 * asks Place for room and copies the alpha in. Place fills the last page in rows from the top,
 * moving to a new row and then a new page as room runs out. A font with no open face still works,
 * giving empty glyphs.
 */
#include "engine/widgets/Font.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace engine {
namespace {

// Room between glyphs, so that the smaller mipmaps of a page do not mix neighbours.
constexpr int Padding = 4;

// The first of `files` that opens at the base size, or null.
TTF_Font* OpenFirst(const std::vector<std::filesystem::path>& files, std::filesystem::path& opened) {
    for (const std::filesystem::path& file : files) {
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            if (TTF_Font* font = TTF_OpenFontIndex(file.string().c_str(), Font::BaseSize, 0)) {
                opened = file;
                return font;
            }
        }
    }
    return nullptr;
}

// An absent font asset gives an empty list, which lets the caller go on to the other font's files.
// Relative paths start at the content root.
std::vector<std::filesystem::path> FilesOf(Resources& resources, std::string_view name) {
    const std::string asset = "Fonts/" + std::string(name);
    if (!resources.Exists(asset)) {
        return {};
    }
    const FieldReader fields(resources.LoadJson(asset), Resources::DisplayName(asset));
    std::vector<std::filesystem::path> files;
    for (const std::string& file : fields.Get<std::vector<std::string>>("Files")) {
        const std::filesystem::path path(file);
        files.push_back(path.is_absolute() ? path : resources.Root() / path);
    }
    return files;
}

} // namespace

std::shared_ptr<Font> Font::Get(Resources& content, std::string_view name) {
    return content.Shared<Font>(name, [&] {
        // "Main" falls back on "Second", and any other name on "Main".
        const std::string other = name == "Main" ? "Second" : "Main";
        auto font =
            std::make_shared<Font>(std::string(name), FilesOf(content, name), FilesOf(content, other));
        if (!font->Valid()) {
            // The replacement keeps the requested name, and is what Shared receives for it even if
            // it is not valid either.
            font = std::make_shared<Font>(std::string(name), FilesOf(content, other));
            Log::Warning("font 'Fonts/" + std::string(name) + "': no file of it opens; " +
                         (font->Valid() ? "using the files of 'Fonts/" + other + "'" : "labels stay empty"));
        }
        return font;
    });
}

std::shared_ptr<Font> Font::Get(std::string_view name) {
    return Get(Resources::Get(), name);
}

Font::Font(std::string name, const std::vector<std::filesystem::path>& files,
           const std::vector<std::filesystem::path>& fallbackFiles)
    : m_name(std::move(name)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    m_font = OpenFirst(files, m_file);
    // The fallback is opened only beside a main face, and the line metrics come from the main
    // face, so fallback glyphs do not change the line height.
    if (m_font) {
        std::filesystem::path fallbackFile;
        m_fallback = OpenFirst(fallbackFiles, fallbackFile);
        m_ascent = static_cast<float>(TTF_FontAscent(m_font));
        m_lineHeight = static_cast<float>(TTF_FontLineSkip(m_font));
    }
}

Font::~Font() {
    // After SDL_ttf has shut down, its faces must no longer be closed.
    if (TTF_WasInit()) {
        for (TTF_Font* face : {m_font, m_fallback}) {
            if (face) {
                TTF_CloseFont(face);
            }
        }
    }
}

const Glyph& Font::GetGlyph(char32_t codepoint) {
    if (const auto it = m_glyphs.find(codepoint); it != m_glyphs.end()) {
        return it->second;
    }
    // Empty results are stored too, so a glyph that fails is not tried again.
    return m_glyphs.emplace(codepoint, m_font ? Rasterise(codepoint) : Glyph{}).first->second;
}

Glyph Font::Rasterise(char32_t codepoint) {
    Glyph glyph;
    // The fallback is used only when it has the character and the main face lacks it; if both lack
    // it, the main face draws its own substitute.
    TTF_Font* face = !TTF_GlyphIsProvided32(m_font, codepoint) && m_fallback &&
                             TTF_GlyphIsProvided32(m_fallback, codepoint)
                         ? m_fallback
                         : m_font;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return glyph;
    }
    // Set before rendering, so a space, or a glyph that fails to render, still moves the text on.
    glyph.Advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    // RGBA32 fixes the byte order in memory, so alpha is the fourth byte, as alphaAt expects.
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!rgba) {
        return glyph;
    }
    // Crop to the inked pixels, then place them by the glyph's own box.
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    // The bounds start inside out; a glyph with no ink leaves them so, and the check after the
    // loops then skips the page.
    int left = rgba->w;
    int right = -1;
    int top = rgba->h;
    int bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left && bottom >= top) {
        const int width = right - left + 1;
        const int height = bottom - top + 1;
        const glm::ivec2 at = Place(width, height);
        // Fetched after Place, which may have added the page the glyph goes on.
        Texture& page = *m_pages.back();
        for (int y = 0; y < height; ++y) {
            // Place counts rows from the top while the page stores its bottom row first: with at.y
            // = 4, the glyph's top row goes to row PageSize - 5.
            std::uint8_t* row = page.Pixels().data() +
                                (static_cast<std::size_t>(PageSize - 1 - at.y - y) * PageSize + at.x) * 4;
            for (int x = 0; x < width; ++x) {
                row[x * 4 + 0] = 255;
                row[x * 4 + 1] = 255;
                row[x * 4 + 2] = 255;
                row[x * 4 + 3] = alphaAt(left + x, top + y);
            }
        }
        page.Apply();
        glyph.Page = static_cast<int>(m_pages.size()) - 1;
        // The inked top sits at maxY above the baseline and the cropped height hangs from it: maxY
        // 20 and height 24 give a box from -4 to 20.
        glyph.Min = {static_cast<float>(minX), static_cast<float>(maxY - height)};
        glyph.Max = glyph.Min + glm::vec2(width, height);
        const float size = static_cast<float>(PageSize);
        // V runs from the bottom edge, so the glyph's lower edge, at.y + height from the top,
        // becomes PageSize - at.y - height.
        glyph.UvMin = {static_cast<float>(at.x) / size, static_cast<float>(PageSize - at.y - height) / size};
        glyph.UvMax = {static_cast<float>(at.x + width) / size, static_cast<float>(PageSize - at.y) / size};
    }
    SDL_FreeSurface(rgba);
    return glyph;
}

glm::ivec2 Font::Place(int width, int height) {
    width = std::min(width, PageSize - 2 * Padding);
    height = std::min(height, PageSize - 2 * Padding);
    // The row is full: start the next one below the tallest glyph of this row.
    if (!m_pages.empty() && m_cursor.x + width + Padding > PageSize) {
        m_cursor = {0, m_cursor.y + m_shelfHeight + Padding};
        m_shelfHeight = 0;
    }
    // Tested after the row change, since a new row may no longer fit on the page. Earlier pages
    // are not filled any further.
    if (m_pages.empty() || m_cursor.y + height + 2 * Padding > PageSize) {
        auto page = std::make_shared<Texture>(PageSize, PageSize);
        // White everywhere, so that filtering at a glyph's edge fades its alpha only.
        for (std::size_t i = 0; i < page->Pixels().size(); i += 4) {
            page->Pixels()[i] = page->Pixels()[i + 1] = page->Pixels()[i + 2] = 255;
        }
        m_pages.push_back(std::move(page));
        m_cursor = {0, 0};
        m_shelfHeight = 0;
    }
    // The cursor marks the corner before the padding: on a new page the first glyph lands at (4,
    // 4), and if it is 20 wide the next lands at x = 28, leaving 4 free pixels between them.
    const glm::ivec2 at = m_cursor + glm::ivec2(Padding);
    m_cursor.x += width + Padding;
    m_shelfHeight = std::max(m_shelfHeight, height + Padding);
    return at;
}

} // namespace engine
