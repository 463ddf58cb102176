// Labels without drawing: what makes them lay out again, wrapping and shrinking, where
// Chinese and English lines break, alignment in the rectangle, fonts by name and their
// fallback, reading labels from content, and prepared texts shown without allocating.
#include "engine/widgets/Label.h"

#include "engine/assets/FieldReader.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/UiFixture.h"
#include "engine/widgets/UiMesh.h"
#include "support/Allocations.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Creates labels in a fresh world, changes them through their setters and reads back measurements:
// printed size, line count, shrink scale, line text and quads. Expected sizes are mostly not fixed
// numbers but are measured from other labels with the same font, so the tables speak of one text's
// width relative to another. Font files are written before a test asks for a font, since a font is
// kept by name once it has been loaded. Further tests go to the fonts directly, for fallback,
// borrowed characters and the packing of glyphs into pages.
class LabelTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        uitest::WriteFonts(Engine().GetResources().Root());
    }
    // The default rectangle is far larger than the short test texts, so it neither wraps nor
    // shrinks them unless a test asks for a tighter one.
    engine::Label* AddLabel(std::string_view text, const glm::vec2& size = {2000, 1000}) {
        auto* label = World().CreateGameObject("Label")->AddComponent<engine::Label>();
        label->SetSize(size);
        label->SetText(text);
        return label;
    }
    // The printed size of a text on one line.
    glm::vec2 Natural(std::string_view text) { return AddLabel(text)->PrintedSize(); }
    // The quads a label adds, in its own units.
    engine::UiMesh Quads(engine::Label& label) {
        engine::UiMesh mesh;
        // The identity matrix and plain white leave positions and colours as the label made them,
        // so the vertices can be compared with the label's rectangle.
        mesh.BeginWidget(glm::mat4(1.0f), glm::vec4(1.0f), {});
        label.AddQuads(mesh);
        return mesh;
    }
};

struct LabelChange {
    const char* Name;
    std::function<void(engine::Label&)> Apply;
    bool LaysOutAgain;
    friend void PrintTo(const LabelChange& c, std::ostream* os) { *os << c.Name; }
};

class LabelRelayout : public LabelTest, public ::testing::WithParamInterface<LabelChange> {};

TEST_P(LabelRelayout, LaysOutAgainOnlyWhenTheShapeOfTheTextChanges) {
    engine::Label* label = AddLabel("Start game");
    // Settles the layout still owed from AddLabel; otherwise it would be counted as caused by the
    // change.
    label->PrintedSize();
    const std::uint64_t before = label->LayoutCount();
    GetParam().Apply(*label);
    // Reading twice shows that the result is kept: the second read must not add another layout to
    // the count.
    label->PrintedSize();
    label->PrintedSize();
    EXPECT_EQ(label->LayoutCount(), before + (GetParam().LaysOutAgain ? 1 : 0));
}

// The first group sets equal values or touches only place, colour and depth, none of which alters
// line breaks or glyph positions. The second group changes an input of the layout, and that counts
// even where the outcome looks the same: "Start game" fits on one line at a width of 300 and at
// 2000.
INSTANTIATE_TEST_SUITE_P(
    Changes, LabelRelayout,
    ::testing::Values(LabelChange{"SameText", [](engine::Label& l) { l.SetText("Start game"); }, false},
                      LabelChange{"Moved",
                                  [](engine::Label& l) {
                                      l.GetTransform()->SetLocalPosition({30, 40, 0});
                                  },
                                  false},
                      LabelChange{"Recoloured",
                                  [](engine::Label& l) {
                                      l.SetColor({1, 0, 0, 0.5f});
                                  },
                                  false},
                      LabelChange{"Deeper", [](engine::Label& l) { l.SetDepth(3); }, false},
                      LabelChange{"SameFont", [](engine::Label& l) { l.SetFont("Main"); }, false},
                      LabelChange{"NewText", [](engine::Label& l) { l.SetText("开始游戏"); }, true},
                      LabelChange{"OtherFont", [](engine::Label& l) { l.SetFont("Second"); }, true},
                      LabelChange{"FontSize", [](engine::Label& l) { l.SetFontSize(20); }, true},
                      LabelChange{"Width", [](engine::Label& l) { l.SetWidth(300); }, true},
                      LabelChange{"Overflow",
                                  [](engine::Label& l) { l.SetOverflow(engine::TextOverflow::Wrap); }, true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct Fit {
    const char* Name;
    const char* Text;
    engine::TextOverflow Overflow;
    // The width (height) given: the natural printed size of this text, times the factor.
    const char* WidthOf;
    // Factors of 1.01 leave one percent of slack, so that rounding cannot push a text out of a
    // width measured from that same text.
    float WidthFactor;
    // Multiplies the natural height of Text with its own line breaks counted in. For "a\nb\nc\nd"
    // a factor of 0.25 is therefore the height of one line, not a quarter of one.
    float HeightFactor;
    int Lines;
    float Scale;
    friend void PrintTo(const Fit& c, std::ostream* os) { *os << c.Name; }
};

class LabelFit : public LabelTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(LabelFit, WrapsOrShrinksToTheRectangle) {
    const Fit& c = GetParam();
    const glm::vec2 natural = Natural(c.Text);
    // Width comes from one text and height from another, so a row can say "as wide as two of the
    // words, as high as two lines".
    const glm::vec2 size(Natural(c.WidthOf).x * c.WidthFactor, natural.y * c.HeightFactor);
    engine::Label* label = AddLabel(c.Text, size);
    label->SetOverflow(c.Overflow);
    EXPECT_EQ(label->LineCount(), c.Lines);
    EXPECT_NEAR(label->ShrinkScale(), c.Scale, 0.01f);
    // None may run past the rectangle, so it has no width limit to check. Wrap is held to the
    // width but may grow taller than the box; Shrink is held to both.
    if (c.Overflow != engine::TextOverflow::None) {
        EXPECT_LE(label->PrintedSize().x, size.x + 0.01f);
    }
    if (c.Overflow == engine::TextOverflow::Shrink) {
        EXPECT_LE(label->PrintedSize().y, size.y + 0.01f);
    }
}

// Shrink picks the arrangement that reads largest. "aaaa aaaa" in 0.7 of the width of "aaaa" gives
// a scale of 0.7 on two lines, but less than 0.35 on one. "aaaaaaaa" in the width of four letters
// stays whole at about 0.5, where Wrap would break it in two. With room to spare the scale stops
// at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelFit,
    ::testing::Values(
        Fit{"WrapFitsOnOneLine", "aaa bbb ccc", engine::TextOverflow::Wrap, "aaa bbb ccc", 1.01f, 1, 1, 1.0f},
        Fit{"WrapAtTheLastSpaceThatFits", "aaa bbb ccc", engine::TextOverflow::Wrap, "aaa bbb", 1.01f, 2, 2,
            1.0f},
        Fit{"WrapEachWord", "aaa aaa aaa", engine::TextOverflow::Wrap, "aaa", 1.01f, 3, 3, 1.0f},
        Fit{"WrapBreaksAWordTooLongForALine", "aaaaaaaa", engine::TextOverflow::Wrap, "aaaa", 1.01f, 2, 2,
            1.0f},
        Fit{"WrapBetweenCjkCharacters", "开始游戏开始游戏", engine::TextOverflow::Wrap, "开始游戏", 1.01f, 2,
            2, 1.0f},
        Fit{"WrapKeepsLineBreaks", "a\nb", engine::TextOverflow::Wrap, "a\nb", 10.0f, 1, 2, 1.0f},
        Fit{"NoneRunsOver", "aaa bbb ccc", engine::TextOverflow::None, "aaa", 1.01f, 1, 1, 1.0f},
        Fit{"ShrinkToHalfTheWidth", "aaa bbb ccc", engine::TextOverflow::Shrink, "aaa bbb ccc", 0.5f, 1, 1,
            0.5f},
        Fit{"ShrinkWrapsFirstWhenTwoLinesFit", "aaa bbb ccc ddd", engine::TextOverflow::Shrink, "aaa bbb",
            1.01f, 2.2f, 2, 1.0f},
        Fit{"ShrinkWrapsThenShrinksWhenTwoLinesStillReadLarger", "aaaa aaaa", engine::TextOverflow::Shrink,
            "aaaa", 0.7f, 2.2f, 2, 0.7f},
        Fit{"ShrinkNeverBreaksAWord", "aaaaaaaa", engine::TextOverflow::Shrink, "aaaa", 1.01f, 2.2f, 1, 0.5f},
        Fit{"ShrinkToTheHeight", "a\nb\nc\nd", engine::TextOverflow::Shrink, "a\nb\nc\nd", 4.0f, 0.25f, 4,
            0.25f},
        Fit{"ShrinkNeverGrows", "aaa", engine::TextOverflow::Shrink, "aaa", 3.0f, 3, 1, 1.0f}),
    [](const auto& info) { return std::string(info.param.Name); });

// Encodes code points as UTF-8 so that line texts can be compared with ordinary string literals.
// The branches pick one to four bytes by the size of the code point; after the lead byte, each
// byte carries six bits.
std::string Utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            // U+5F00 gives 0xE0 | 0x5 = 0xE5, then 0x80 | 0x3C = 0xBC, then 0x80. The casts are
            // required, since narrowing inside braces does not compile.
            out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return out;
}

// Where wrapped lines end: each line's text after the other, joined by "|".
struct Breaks {
    const char* Name;
    const char* Text;
    engine::TextOverflow Overflow;
    // The width given: the printed width of this text on one line.
    const char* WidthOf;
    // The height given, in lines.
    float HeightFactor;
    // Holds the whole expected split, so a lost or doubled character fails the case as well as a
    // wrong break. Spaces at a break are not part of either line.
    const char* Lines;
    friend void PrintTo(const Breaks& c, std::ostream* os) { *os << c.Name; }
};

class LabelBreaks : public LabelTest, public ::testing::WithParamInterface<Breaks> {};

TEST_P(LabelBreaks, BreaksBetweenWordsAndAfterPunctuation) {
    const Breaks& c = GetParam();
    // Each text in the table is a single line, so its natural height times the factor is a height
    // in lines.
    const glm::vec2 size(Natural(c.WidthOf).x * 1.01f, Natural(c.Text).y * c.HeightFactor);
    engine::Label* label = AddLabel(c.Text, size);
    label->SetOverflow(c.Overflow);
    std::string lines;
    for (int n = 0; n < label->LineCount(); ++n) {
        // The separator goes before each line but the first, so the joined text neither starts nor
        // ends with one.
        lines += (n > 0 ? "|" : "") + Utf8(label->LineText(n));
    }
    EXPECT_EQ(lines, c.Lines);
}

// The last two cases differ only in height. With 2.2 lines of room the text breaks in two and the
// break is evened out, instead of leaving "one run" alone below. With 1 line of room two lines
// would have to halve in size, while one line only has to shrink by the width of the last two
// words.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelBreaks,
    ::testing::Values(
        // The line is full enough at the comma: it ends there rather than two words on.
        Breaks{"AtTheClauseEnd", "猴子跳：荡到高处，越过前方的一切。", engine::TextOverflow::Wrap,
               "猴子跳：荡到高处，越过前方的一", 3, "猴子跳：荡到高处，|越过前方的一切。"},
        // Too short at the colon: the line runs on and breaks between characters.
        Breaks{"PastAnEarlyClauseEnd", "变小：缩成小不点从危险旁溜过去", engine::TextOverflow::Wrap,
               "变小：缩成小不点从危险", 3, "变小：缩成小不点从危险|旁溜过去"},
        // "切。" never stands alone: the word before the stop goes down whole.
        Breaks{"NeverBeforeAStop", "让一切慢下来。", engine::TextOverflow::Wrap, "让一切慢下来", 3,
               "让一切慢|下来。"},
        Breaks{"NeverBeforeACommaOrClosingQuote", "他说「好的」，走吧", engine::TextOverflow::Wrap,
               "他说「好的", 3, "他说|「好的」，|走吧"},
        Breaks{"NeverAfterAnOpeningBracket", "前方（小心", engine::TextOverflow::Wrap, "前方（", 3,
               "前方|（小心"},
        Breaks{"EnglishStillAtSpaces", "Run 300 m in one run", engine::TextOverflow::Wrap, "Run 300 m in", 3,
               "Run 300 m in|one run"},
        Breaks{"ShrinkEvensTheTwoLines", "Get 5 animals to join the queue in one run",
               engine::TextOverflow::Shrink, "Get 5 animals to join the queue in", 2.2f,
               "Get 5 animals to join|the queue in one run"},
        Breaks{"ShrinkKeepsOneLineInALowBox", "Get 5 animals to join the queue in one run",
               engine::TextOverflow::Shrink, "Get 5 animals to join the queue in", 1.0f,
               "Get 5 animals to join the queue in one run"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct Placement {
    const char* Name;
    engine::HorizontalAlignment Horizontal;
    engine::VerticalAlignment Vertical;
    // Where the inked glyphs must lie inside the 1000 x 400 rectangle centred at 0.
    float Left;
    float Right;
    float Bottom;
    float Top;
    friend void PrintTo(const Placement& c, std::ostream* os) { *os << c.Name; }
};

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(LabelAlignment, PlacesTheTextInItsRectangle) {
    const Placement& c = GetParam();
    engine::Label* label = AddLabel("Hello", {1000, 400});
    // The rectangle spans -500 to 500 across and -200 to 200 up. The limits in the table also cap
    // the text's own extent: TopLeft has to end before x = -300, so centred text would fail it.
    label->SetAlignment(c.Horizontal, c.Vertical);
    const engine::UiMesh mesh = Quads(*label);
    // One quad for each of the five letters. Without this check an empty mesh would leave the
    // starting values below in place and pass the limits.
    ASSERT_EQ(mesh.QuadCount(), 5);
    // Starts inside out, with low above any real position and high below it, so the first vertex
    // sets both.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const engine::UiVertex& v : mesh.Vertices()) {
        low = glm::min(low, v.Position);
        high = glm::max(high, v.Position);
    }
    EXPECT_GE(low.x, c.Left);
    EXPECT_LE(high.x, c.Right);
    EXPECT_GE(low.y, c.Bottom);
    EXPECT_LE(high.y, c.Top);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignment,
                         ::testing::Values(Placement{"TopLeft", engine::HorizontalAlignment::Left,
                                                     engine::VerticalAlignment::Top, -510, -300, 50, 200},
                                           Placement{"Center", engine::HorizontalAlignment::Center,
                                                     engine::VerticalAlignment::Middle, -200, 200, -60, 60},
                                           Placement{"BottomRight", engine::HorizontalAlignment::Right,
                                                     engine::VerticalAlignment::Bottom, 300, 500, -200, -50}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A label prepared for the texts it will show (a message panel's, long and in any script)
// takes each of them, lays it out and takes the next without an allocation.
TEST_F(LabelTest, PreparedTextsShowAndLayOutWithoutAllocating) {
    const std::vector<std::string> texts = {
        "Go!",
        "Swipe left and right to lead the whole queue past the rocks",
        "每一只动物都跟着你跑，碰到障碍就会掉队，小心前面的河",
        "Two lines\nof a message longer than a short one\n\nand a gap",
    };
    for (const engine::TextOverflow overflow :
         {engine::TextOverflow::None, engine::TextOverflow::Wrap, engine::TextOverflow::Shrink}) {
        SCOPED_TRACE(static_cast<int>(overflow));
        engine::Label* label = AddLabel("", {300, 200});
        // Set before PrepareTexts, so the label already has the overflow mode in which the texts
        // will be shown.
        label->SetOverflow(overflow);
        label->PrepareTexts(texts);
        int lines = 0;
        // Only taking and laying out texts is counted. Asking for LineCount inside the block
        // brings the layout into the measurement; the checks stay outside because they may
        // allocate themselves.
        const long allocations = AllocationsDuring([&] {
            for (const std::string& text : texts) {
                label->SetText(text);
                lines += label->LineCount();
            }
        });
        // At least one line for each of the first three texts and four for the last, whose empty
        // line counts. Wrapping at a width of 300 may add more, so this is a lower bound.
        EXPECT_GE(lines, 1 + 1 + 1 + 4);
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(label->Text(), texts.back());
    }
}

TEST_F(LabelTest, LineSpacingAddsBetweenLinesAndPrintedSizeFollowsTheFont) {
    engine::Label* one = AddLabel("Ag");
    engine::Label* two = AddLabel("Ag\nAg");
    const float line = one->PrintedSize().y;
    EXPECT_GT(line, 30.0f) << "40 units a em";
    EXPECT_NEAR(two->PrintedSize().y, 2 * line, 0.01f);
    two->SetLineSpacing(10);
    // Spacing goes between lines and not after the last one: two lines gain 10 once, not 20.
    EXPECT_NEAR(two->PrintedSize().y, 2 * line + 10, 0.01f);
    one->SetFontSize(80);
    // Doubling the size from 40 to 80 doubles the height, which matches the two unspaced lines
    // measured earlier.
    EXPECT_NEAR(one->PrintedSize().y, 2 * line, 0.5f);
    EXPECT_EQ(AddLabel("")->PrintedSize(), glm::vec2(0.0f));
}

TEST_F(LabelTest, MissingFontFileFallsBackToTheOtherFont) {
    // Overwrites the file from SetUp before anything asks for "Second". Once Get has handed out a
    // font for a name it returns that same one, so a later write would come too late.
    WriteContent("Fonts/Second.json", R"({"Files": ["/no/such/font.ttf"]})");
    const std::shared_ptr<engine::Font> second = engine::Font::Get("Second");
    ASSERT_TRUE(second->Valid());
    EXPECT_EQ(second->File(), uitest::CjkFontFile);
    EXPECT_EQ(engine::Log::Count("Fonts/Second"), 1u);
    EXPECT_EQ(engine::Font::Get("Second"), second) << "one font per name";
}

TEST_F(LabelTest, CharactersTheFaceLacksComeFromTheOtherFont) {
    const std::shared_ptr<engine::Font> latin = engine::Font::Get("Second");
    ASSERT_EQ(latin->File(), uitest::LatinFontFile);
    const engine::Glyph& borrowed = latin->GetGlyph(U'开');
    EXPECT_NE(borrowed.Page, -1);
    // Equal advances show that the glyph was measured from the same face as Main's; the Latin
    // face's own substitute box would normally have another width.
    EXPECT_FLOAT_EQ(borrowed.Advance, engine::Font::Get("Main")->GetGlyph(U'开').Advance)
        << "drawn by the CJK face, not as the Latin face's missing-glyph box";
}

TEST_F(LabelTest, GlyphsFillNewPagesWithoutOverlapping) {
    const std::shared_ptr<engine::Font> font = engine::Font::Get("Main");
    std::vector<const engine::Glyph*> glyphs;
    for (char32_t c = 0x4E00; c < 0x4E00 + 500; ++c) {
        // Keeps addresses across 500 look-ups, so the font must not move glyphs it has already
        // handed out while it adds new glyphs and pages.
        glyphs.push_back(&font->GetGlyph(c));
    }
    ASSERT_GE(font->Pages().size(), 2u) << "500 CJK glyphs at the base size fill more than one page";
    for (std::size_t a = 0; a < glyphs.size(); ++a) {
        const engine::Glyph& one = *glyphs[a];
        ASSERT_GE(one.Page, 0);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(one.UvMin, glm::vec2(0.0f))) &&
                    glm::all(glm::lessThanEqual(one.UvMax, glm::vec2(1.0f))));
        // Starting at a + 1 compares each pair once, 500 * 499 / 2 = 124750 pairs in all.
        for (std::size_t b = a + 1; b < glyphs.size(); ++b) {
            const engine::Glyph& other = *glyphs[b];
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis. Shared edges are allowed, and glyphs on different pages cannot collide
            // whatever their coordinates.
            const bool apart = one.Page != other.Page || one.UvMax.x <= other.UvMin.x ||
                               other.UvMax.x <= one.UvMin.x || one.UvMax.y <= other.UvMin.y ||
                               other.UvMax.y <= one.UvMin.y;
            ASSERT_TRUE(apart) << "glyphs " << a << " and " << b << " share pixels";
        }
    }
}

TEST_F(LabelTest, WithNoFontAtAllLabelsLayOutEmpty) {
    // Both fonts have to be unusable, or one would stand in for the other: one lists a file that
    // does not exist, the other lists none.
    WriteContent("Fonts/Main.json", R"({"Files": ["/no/such/font.ttf"]})");
    WriteContent("Fonts/Second.json", R"({"Files": []})");
    engine::Label* label = AddLabel("Start");
    EXPECT_EQ(label->PrintedSize(), glm::vec2(0.0f));
    EXPECT_EQ(Quads(*label).QuadCount(), 0);
    // The size and the quads were both asked for, yet the message may appear only once.
    EXPECT_EQ(engine::Log::Count("labels stay empty"), 1u);
}

TEST_F(LabelTest, MalformedUtf8DrawsAReplacementInsteadOfFailing) {
    // 0xFF can never occur in UTF-8, and 0xE5 0xBC is a three-byte character cut off before its
    // last byte. The text has to come out wider than "a" alone, so the bad bytes are drawn as
    // something and not dropped.
    engine::Label* label = AddLabel("a\xff\xe5\xbc");
    EXPECT_GT(label->PrintedSize().x, Natural("a").x);
}

TEST_F(LabelTest, LoadReadsItsFields) {
    const nlohmann::json node = nlohmann::json::parse(R"({"Text": "开始", "Font": "Second", "FontSize": 24,
        "Alignment": "Left", "VerticalAlignment": "Bottom", "Overflow": "Shrink", "LineSpacing": 4,
        "Size": [300, 80], "Color": [1, 0, 0, 1]})");
    // Starts with no text and a width of 2000, so the values checked below must come from Load.
    engine::Label* label = AddLabel("");
    label->Load(engine::FieldReader(node, "test"));
    EXPECT_EQ(label->Text(), "开始");
    EXPECT_EQ(label->GetFont(), engine::Font::Get("Second"));
    EXPECT_EQ(label->FontSize(), 24.0f);
    EXPECT_EQ(label->Alignment(), engine::HorizontalAlignment::Left);
    EXPECT_EQ(label->VerticalAlign(), engine::VerticalAlignment::Bottom);
    EXPECT_EQ(label->Overflow(), engine::TextOverflow::Shrink);
    EXPECT_EQ(label->LineSpacing(), 4.0f);
    EXPECT_EQ(label->Width(), 300.0f);
    // The loaded text and font also have to yield a real layout, not just stored fields.
    EXPECT_GT(label->PrintedSize().x, 0.0f);
}

} // namespace
