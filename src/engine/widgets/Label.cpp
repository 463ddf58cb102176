/*
 * Turns a label's UTF-8 text into glyph quads around the centre of its rectangle. The setters only
 * store values and mark the widget changed; the getters that need a layout, and AddQuads, go
 * through EnsureLayout, which runs Layout when the text or the recorded Shape differs. Layout
 * decodes the text, has BreakLines cut it into lines, picks a shrink scale if asked, then places
 * one quad per drawable glyph. BreakLines rewrites m_lines and m_brokeWord on each call, so the
 * searches in WrapBeforeShrinking must end with the break they want to keep.
 */
#include "engine/widgets/Label.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/LineBreaking.h"
#include "engine/widgets/UiMesh.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// A label keeps room for a short text (a number, a word or two) from its first text on: the
// text, its characters, their quads and its lines, so that a counter gaining a digit
// mid-run takes no memory.
constexpr std::size_t ShortTextRoom = 32;
constexpr std::size_t ShortTextLines = 2;
// Marks a break position that has not been found; no index into a text can equal it.
constexpr std::size_t None = static_cast<std::size_t>(-1);

// Malformed bytes each read as U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length of the sequence; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, and each later byte adds six more. For "é" (C3
        // A9), 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
        char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        out.push_back(valid ? codepoint : Replacement);
        // After a bad sequence only its lead is skipped, so a good character that begins among the
        // bytes just read is still decoded.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
}

// A line may end at the last clause end (after "，" or "。") rather than at the last break
// when that leaves the line at least this full.
constexpr float ClauseFill = 0.5f;
// Steps of the search for the narrowest width that keeps a shrunk text's line count.
constexpr int BalanceSteps = 10;

// GetEnum's result is cast straight to the enum in Load, so these three lists must keep the order
// of the enumerators in Label.h.
constexpr std::array<std::string_view, 3> HorizontalNames{"Left", "Center", "Right"};
constexpr std::array<std::string_view, 3> VerticalNames{"Top", "Middle", "Bottom"};
constexpr std::array<std::string_view, 3> OverflowNames{"None", "Wrap", "Shrink"};

} // namespace

// The text is not part of Shape, so m_textChanged is what tells EnsureLayout about it. Setting an
// equal text does nothing.
void Label::SetText(std::string_view text) {
    if (text != m_text) {
        m_text.reserve(ShortTextRoom);
        m_text = text;
        m_textChanged = true;
        MarkChanged();
    }
}

// Decodes into a local list, so the current text and its layout stay as they are. Reserving only
// ever grows a buffer, so after the loop each one has room for the largest of the texts.
void Label::PrepareTexts(std::span<const std::string> texts) {
    Font& font = *GetFont();
    std::vector<char32_t> codepoints;
    for (const std::string& text : texts) {
        DecodeUtf8(text, codepoints);
        for (const char32_t c : codepoints) {
            font.GetGlyph(c);
        }
        m_text.reserve(text.size());
        m_codepoints.reserve(codepoints.size());
        m_quads.reserve(codepoints.size());
        // Every line but an empty one holds a character.
        m_lines.reserve(codepoints.size() + 1);
    }
}

// The default font is looked up on first need. EnsureLayout calls this before Layout, which
// dereferences m_font without a check.
const std::shared_ptr<Font>& Label::GetFont() {
    if (!m_font) {
        m_font = Font::Get(Services().Resources, "Main");
    }
    return m_font;
}

// After a null font the next GetFont goes back to "Main". The layout needs no flag here, since the
// font's pointer is part of Shape.
void Label::SetFont(std::shared_ptr<Font> font) {
    if (font != m_font) {
        m_font = std::move(font);
        MarkChanged();
    }
}

void Label::SetFont(std::string_view name) {
    SetFont(Font::Get(Services().Resources, name));
}

void Label::SetFontSize(float size) {
    if (size != m_fontSize) {
        m_fontSize = size;
        MarkChanged();
    }
}

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (horizontal != m_alignment || vertical != m_verticalAlignment) {
        m_alignment = horizontal;
        m_verticalAlignment = vertical;
        MarkChanged();
    }
}

void Label::SetOverflow(TextOverflow overflow) {
    if (overflow != m_overflow) {
        m_overflow = overflow;
        MarkChanged();
    }
}

void Label::SetLineSpacing(float spacing) {
    if (spacing != m_lineSpacing) {
        m_lineSpacing = spacing;
        MarkChanged();
    }
}

glm::vec2 Label::PrintedSize() {
    EnsureLayout();
    return m_printedSize;
}

int Label::LineCount() {
    EnsureLayout();
    return static_cast<int>(m_lines.size());
}

// The view points into m_codepoints, so it holds only until the next layout. A line number out of
// range throws std::out_of_range, also for an empty text, which has no lines.
std::u32string_view Label::LineText(int n) {
    EnsureLayout();
    const Line& line = m_lines.at(static_cast<std::size_t>(n));
    return {m_codepoints.data() + line.Begin, line.End - line.Begin};
}

float Label::ShrinkScale() {
    EnsureLayout();
    return m_shrinkScale;
}

// Gathers all that shapes the text besides the text itself and compares it with what the last
// layout used. A new setting that affects the layout has to be added to Shape, or changing it
// would leave old quads in place. The rectangle's size is read here, so a resize is noticed
// without a setter.
void Label::EnsureLayout() {
    const Shape now{GetFont().get(), Size(),      m_fontSize,         m_lineSpacing,
                    m_overflow,      m_alignment, m_verticalAlignment};
    if (m_textChanged || !(now == m_laidOut)) {
        m_laidOut = now;
        m_textChanged = false;
        Layout();
    }
}

// The width of the characters from begin up to, but not including, end. It measures by glyph
// advances, the same amounts by which Layout moves x, so measured and drawn widths agree.
float Label::Advance(Font& font, std::size_t begin, std::size_t end, float scale) {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += font.GetGlyph(m_codepoints[i]).Advance * scale;
    }
    return width;
}

// Fills each line greedily. For each paragraph between "\n" it walks the characters, remembers the
// last place a break is allowed and the last clause end, and when a character would pass the limit
// it cuts at one of them and goes on with the rest. At least one line comes out, even for an empty
// paragraph.
void Label::BreakLines(Font& font, float scale, float limit) {
    m_lines.clear();
    m_brokeWord = false;
    // Trailing spaces are dropped from the line and its width, so that they do not push centred or
    // right-aligned text to the left.
    const auto emit = [&](std::size_t begin, std::size_t end) {
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && m_codepoints[visibleEnd - 1] == U' ') {
            --visibleEnd;
        }
        m_lines.push_back({begin, visibleEnd, Advance(font, begin, visibleEnd, scale)});
    };
    std::size_t begin = 0;
    while (true) {
        const auto newline =
            std::find(m_codepoints.begin() + static_cast<std::ptrdiff_t>(begin), m_codepoints.end(), U'\n');
        const std::size_t end = static_cast<std::size_t>(newline - m_codepoints.begin());
        std::size_t lineBegin = begin;
        if (limit > 0.0f) {
            float width = 0.0f;
            std::size_t breakEnd = None;
            std::size_t breakNext = None;
            std::size_t clauseEnd = None;
            for (std::size_t i = begin; i < end; ++i) {
                const char32_t c = m_codepoints[i];
                const float advance = font.GetGlyph(c).Advance * scale;
                // A space never starts a new line itself, even past the limit. Breaking at it ends
                // the line before it and begins the next one after it, so it is not printed at
                // either edge.
                if (c == U' ') {
                    breakEnd = i;
                    breakNext = i + 1;
                    width += advance;
                    continue;
                }
                // Between two characters with no space nothing is dropped, so the line's end and
                // the next line's start are the same index.
                if (i > lineBegin && MayBreakBetween(m_codepoints[i - 1], c)) {
                    breakEnd = i;
                    breakNext = i;
                    if (EndsClause(m_codepoints[i - 1])) {
                        clauseEnd = i;
                    }
                }
                // The test on lineBegin leaves at least one character on every line, so a limit
                // narrower than a single glyph still moves forward.
                if (width + advance > limit && i > lineBegin) {
                    std::size_t cut = i;
                    std::size_t next = i;
                    // With a limit of 400, a clause ending at 220 is taken even if a later break
                    // would fit more, while one ending at 180 is not, because it is under the 200
                    // that ClauseFill asks for.
                    if (clauseEnd != None && clauseEnd > lineBegin &&
                        Advance(font, lineBegin, clauseEnd, scale) >= ClauseFill * limit) {
                        cut = next = clauseEnd;
                    } else if (breakEnd != None && breakEnd > lineBegin) {
                        cut = breakEnd;
                        next = breakNext;
                    } else {
                        // No break on the line: the word is cut, and closing punctuation
                        // takes the character before along.
                        m_brokeWord = true;
                        if (IsClosingPunctuation(c) && i - 1 > lineBegin) {
                            cut = next = i - 1;
                        }
                    }
                    // A lone character before closing punctuation ("切。") ends a word: the
                    // break moves back a character or two, so that the word goes down whole.
                    if (cut == next && next + 1 < end && IsClosingPunctuation(m_codepoints[next + 1])) {
                        // Looks at the two positions before the cut at most, and stays above
                        // lineBegin so that the line keeps a character. When neither allows a
                        // break, the cut remains where it was. A break at a space skips this, as
                        // the next word already goes down whole there.
                        for (std::size_t back = next - 1; back > lineBegin && back + 2 >= next; --back) {
                            if (MayBreakBetween(m_codepoints[back - 1], m_codepoints[back])) {
                                cut = next = back;
                                break;
                            }
                        }
                    }
                    emit(lineBegin, cut);
                    lineBegin = next;
                    // A clause cut can lie before the last allowed break. That break then belongs
                    // to the new line and stays usable; one at or before the new start is
                    // forgotten.
                    if (breakEnd == None || breakEnd <= next) {
                        breakEnd = None;
                    }
                    clauseEnd = None;
                    // Characters between the new start and i have already been walked, so their
                    // width is measured again; the advance of i itself is added below.
                    width = Advance(font, lineBegin, i, scale);
                }
                width += advance;
            }
        }
        emit(lineBegin, end);
        // The end is tested after the line is emitted, so a text ending in "\n" gets a last empty
        // line: "a\n" gives two.
        if (end == m_codepoints.size()) {
            break;
        }
        begin = end + 1;
    }
}

glm::vec2 Label::BlockSize(const Font& font, float scale) const {
    float widest = 0.0f;
    for (const Line& line : m_lines) {
        widest = std::max(widest, line.Width);
    }
    const float count = static_cast<float>(m_lines.size());
    return {widest, count * font.LineHeight() * scale + (count - 1.0f) * m_lineSpacing};
}

// A block of 800 x 50 in a rectangle of 400 x 100 gives min(1, 0.5, 2) = 0.5. A block with no
// extent gives 1, which also avoids a division by zero.
float Label::FitScale(glm::vec2 block) const {
    return block.x > 0.0f && block.y > 0.0f ? std::min({1.0f, Width() / block.x, Height() / block.y}) : 1.0f;
}

// A text too wide for one line reads better on two or more at a larger size, when the
// rectangle is tall enough for them: the largest scale whose wrapped lines fit, then the
// narrowest width that keeps that many lines, so that the lines come out even.
void Label::WrapBeforeShrinking(Font& font, float scale) {
    // Layout has just broken the text at "\n" only, so this is the scale to beat: what plain
    // shrinking would give.
    const float oneLine = FitScale(BlockSize(font, scale));
    // Text drawn at a shrink of 0.5 has room for twice the width before shrinking, so a rectangle
    // 400 wide breaks at 800. A scale that cuts a word is refused. Each call leaves its own break
    // in m_lines.
    const auto fits = [&](float shrink) {
        BreakLines(font, scale, Width() / shrink);
        return !m_brokeWord && FitScale(BlockSize(font, scale)) >= shrink;
    };
    float low = oneLine;
    float high = 1.0f;
    if (!fits(high)) {
        // Halves the range between the two scales. low moves only to a scale that fitted, so it
        // ends as the best one found, or still at oneLine when none did.
        for (int step = 0; step < BalanceSteps; ++step) {
            const float middle = (low + high) * 0.5f;
            (fits(middle) ? low : high) = middle;
        }
        high = low;
    }
    // The last scale tried may have failed, so fits runs again to put the lines of the chosen one
    // in m_lines. When wrapping gains nothing, the unwrapped lines are restored.
    if (high <= oneLine || !fits(high) || m_lines.size() < 2) {
        BreakLines(font, scale, 0.0f);
        return;
    }
    const std::size_t count = m_lines.size();
    float narrow = 0.0f;
    float wide = Width() / high;
    // wide moves only to widths that keep the line count and cut no word, and never passes the
    // width that fitted. The final break uses it, since the last middle tried may have been too
    // narrow.
    for (int step = 0; step < BalanceSteps; ++step) {
        const float middle = (narrow + wide) * 0.5f;
        BreakLines(font, scale, middle);
        (m_brokeWord || m_lines.size() > count ? narrow : wide) = middle;
    }
    BreakLines(font, scale, wide);
}

// Results are cleared before the early return, so an empty text, an empty font or a size of 0
// leaves no lines, no quads and a printed size of zero.
void Label::Layout() {
    ++m_layoutCount;
    m_quads.clear();
    m_lines.clear();
    m_printedSize = glm::vec2(0.0f);
    m_shrinkScale = 1.0f;
    m_codepoints.reserve(ShortTextRoom);
    m_quads.reserve(ShortTextRoom);
    m_lines.reserve(ShortTextLines);
    DecodeUtf8(m_text, m_codepoints);
    Font& font = *m_font;
    if (!font.Valid() || m_codepoints.empty() || m_fontSize <= 0.0f) {
        return;
    }
    // Glyphs are measured at the font's base size: a font size of 40 gives 40 / 48, about 0.83.
    float scale = m_fontSize / static_cast<float>(Font::BaseSize);
    BreakLines(font, scale, m_overflow == TextOverflow::Wrap ? Width() : 0.0f);
    if (m_overflow == TextOverflow::Shrink && FitScale(BlockSize(font, scale)) < 1.0f) {
        WrapBeforeShrinking(font, scale);
    }
    const glm::vec2 block = BlockSize(font, scale);
    if (m_overflow == TextOverflow::Shrink) {
        // Measured again on the final lines, as wrapping changes both the width and the height of
        // the block.
        m_shrinkScale = FitScale(block);
    }
    const float k = m_shrinkScale;
    m_printedSize = block * k;
    // From here scale includes the shrink. Line widths and spacing were measured without it, so
    // they are multiplied by k separately.
    scale *= k;

    const glm::vec2 half = Size() * 0.5f;
    // The origin is the rectangle's centre, with y up. In a height of 100, a block 60 high has its
    // top at 50, 30 or 10 for Top, Middle and Bottom.
    const float top = m_verticalAlignment == VerticalAlignment::Top      ? half.y
                      : m_verticalAlignment == VerticalAlignment::Middle ? m_printedSize.y * 0.5f
                                                                         : -half.y + m_printedSize.y;
    const float step = font.LineHeight() * scale + m_lineSpacing * k;
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        const Line& line = m_lines[n];
        const float width = line.Width * k;
        float x = m_alignment == HorizontalAlignment::Left     ? -half.x
                  : m_alignment == HorizontalAlignment::Center ? -width * 0.5f
                                                               : half.x - width;
        const float baseline = top - static_cast<float>(n) * step - font.Ascent() * scale;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const Glyph& glyph = font.GetGlyph(m_codepoints[i]);
            // A glyph with nothing to draw adds no quad, but x still moves by its advance.
            if (glyph.Page >= 0) {
                const glm::vec2 origin(x, baseline);
                m_quads.push_back({glyph.Page, origin + glyph.Min * scale, origin + glyph.Max * scale,
                                   glyph.UvMin, glyph.UvMax});
            }
            x += glyph.Advance * scale;
        }
    }
}

// The layout must come first: it sets m_font and may rasterise glyphs onto new pages. Quads hold a
// page's index, which is turned into its texture only here.
void Label::AddQuads(UiMesh& mesh) {
    EnsureLayout();
    const auto& pages = m_font->Pages();
    for (const Quad& quad : m_quads) {
        mesh.AddGlyphQuad(pages[static_cast<std::size_t>(quad.Page)].get(), quad.Min, quad.Max, quad.UvMin,
                          quad.UvMax);
    }
}

// Fields the layout file omits keep their present values. Members are written directly rather than
// through the setters, so m_textChanged is set at the end to force a layout.
void Label::Load(const FieldReader& fields) {
    Widget::Load(fields);
    m_text = fields.GetOr<std::string>("Text", m_text);
    if (fields.Has("Font")) {
        m_font = Font::Get(Services().Resources, fields.Get<std::string>("Font"));
    }
    m_fontSize = fields.GetOr("FontSize", m_fontSize);
    if (fields.Has("Alignment")) {
        m_alignment = static_cast<HorizontalAlignment>(fields.GetEnum("Alignment", HorizontalNames));
    }
    if (fields.Has("VerticalAlignment")) {
        m_verticalAlignment =
            static_cast<VerticalAlignment>(fields.GetEnum("VerticalAlignment", VerticalNames));
    }
    if (fields.Has("Overflow")) {
        m_overflow = static_cast<TextOverflow>(fields.GetEnum("Overflow", OverflowNames));
    }
    m_lineSpacing = fields.GetOr("LineSpacing", m_lineSpacing);
    m_textChanged = true;
}

} // namespace engine
