// A text widget: UTF-8 text with "\n" line breaks in a font at a size, tinted by the
// widget's colour, aligned in the widget's rectangle, and either wrapped to its width,
// shrunk to fit its rectangle or left to overflow. The game's label wrappers set its text
// and switch its font when the language changes; it lays out again only when what shapes
// the text changes, never when it moves or changes colour.
#pragma once

#include "engine/widgets/Widget.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
// Wrap breaks lines at spaces and between CJK characters (engine/widgets/LineBreaking) to
// fit the width; Shrink wraps a text too wide for one line when more lines fit larger,
// then scales it down until it fits the width and height; None lets it run over.
enum class TextOverflow { None, Wrap, Shrink };

class Label final : public Widget {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    // Room for each of `texts` (its bytes, characters, quads and lines) and their glyphs
    // rasterised in the label's font, so that showing any of them later allocates nothing.
    // Called again after the font changes.
    void PrepareTexts(std::span<const std::string> texts);

    // The label's font; "Fonts/Main" until one is set.
    const std::shared_ptr<Font>& GetFont();
    void SetFont(std::shared_ptr<Font> font);
    void SetFont(std::string_view name);

    // Canvas units per em.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    HorizontalAlignment Alignment() const { return m_alignment; }
    VerticalAlignment VerticalAlign() const { return m_verticalAlignment; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Middle);
    TextOverflow Overflow() const { return m_overflow; }
    void SetOverflow(TextOverflow overflow);
    // Canvas units added between lines.
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);

    // The size the text takes, in canvas units (after wrapping or shrinking).
    glm::vec2 PrintedSize();
    int LineCount();
    // The characters printed on line `n` (0 to LineCount() - 1).
    std::u32string_view LineText(int n);
    // The scale Shrink applied (1 when it did not shrink).
    float ShrinkScale();
    // How many times the text was laid out.
    std::uint64_t LayoutCount() const { return m_layoutCount; }

    // Widget fields and "Text", "Font" (a name under Fonts/), "FontSize", "Alignment"
    // (Left, Center, Right), "VerticalAlignment" (Top, Middle, Bottom), "Overflow" (None,
    // Wrap, Shrink), "LineSpacing".
    void Load(const FieldReader& fields);

    void AddQuads(UiMesh& mesh) override;

private:
    struct Quad {
        int Page;
        glm::vec2 Min;
        glm::vec2 Max;
        glm::vec2 UvMin;
        glm::vec2 UvMax;
    };
    struct Line {
        std::size_t Begin;
        std::size_t End;
        float Width;
    };
    struct Shape {
        const Font* TextFont = nullptr;
        glm::vec2 Size{0.0f};
        float FontSize = 0.0f;
        float LineSpacing = 0.0f;
        TextOverflow Overflow = TextOverflow::None;
        HorizontalAlignment Alignment = HorizontalAlignment::Left;
        VerticalAlignment Vertical = VerticalAlignment::Top;
        bool operator==(const Shape&) const = default;
    };

    void SetShapeChanged();
    void EnsureLayout();
    void Layout();
    // Lines no wider than `limit` (unless a word is); a limit of 0 breaks only at "\n".
    void BreakLines(Font& font, float scale, float limit);
    void WrapBeforeShrinking(Font& font, float scale);
    glm::vec2 BlockSize(const Font& font, float scale) const;
    // The scale that fits a block of text in the rectangle, at most 1.
    float FitScale(glm::vec2 block) const;
    float Advance(Font& font, std::size_t begin, std::size_t end, float scale);

    std::string m_text;
    std::shared_ptr<Font> m_font;
    float m_fontSize = 40.0f;
    HorizontalAlignment m_alignment = HorizontalAlignment::Center;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Middle;
    TextOverflow m_overflow = TextOverflow::None;
    float m_lineSpacing = 0.0f;

    bool m_textChanged = true;
    Shape m_laidOut;
    std::vector<char32_t> m_codepoints;
    std::vector<Line> m_lines;
    std::vector<Quad> m_quads;
    glm::vec2 m_printedSize{0.0f};
    float m_shrinkScale = 1.0f;
    // The last BreakLines cut a word that was too long for a line.
    bool m_brokeWord = false;
    std::uint64_t m_layoutCount = 0;
};

} // namespace engine
