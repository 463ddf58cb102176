/*
 * Fills four atlases with named sprites and writes them under a root folder. Each public function
 * creates a local Atlas, adds its sprites and ends with Atlas::Write. Adding a sprite only stores
 * its name, size, border and drawing callback; the callbacks run during Write, so whatever they
 * capture must still be alive then. Small helpers turn tables and drawing functions into such
 * callbacks. Sprite names share one space within an atlas, so the different number formats below
 * keep the numbered sprites apart.
 */
#include "Atlases.h"

#include "AnimalLook.h"
#include "Animals.h"
#include "Atlas.h"
#include "Badges.h"
#include "CachedPictures.h"
#include "HubScreenArt.h"
#include "Icons.h"
#include "Islands.h"
#include "LoadingArt.h"
#include "LogoArt.h"
#include "PointingHand.h"
#include "RunScreensArt.h"
#include "ScoreArt.h"
#include "SplashArt.h"
#include "ThemeLook.h"
#include "Widgets.h"

#include <array>
#include <cstdio>
#include <string>

namespace pictures {

namespace {

constexpr int HeadIconSize = 128;
constexpr int SymbolSize = 96;

// Button colours by the number at the end of a button name: 1 green, 2 blue, 3 orange,
// 4 grey (the off look of the switches), 5 red, 6 purple.
constexpr std::array<std::uint32_t, 6> ButtonColours = {0x5cc15a, 0x3fa7f0, 0xffa630,
                                                        0xa0a4ad, 0xf0545a, 0x9b5de5};

// Name becomes the middle part of the sprite name, Side is the square canvas in pixels and Radius
// rounds the corners.
struct ButtonSize {
    const char* Name;
    int Side;
    float Radius;
    // Larger than Radius in each row, so a rounded corner stays inside its slice, and less than
    // half of Side, so a middle is left to stretch: big keeps 120 - 2 x 44 = 32 pixels.
    int Border;
};
constexpr std::array<ButtonSize, 3> ButtonSizes = {
    {{"big", 120, 36.0f, 44}, {"middle", 96, 28.0f, 36}, {"small", 64, 18.0f, 24}}};

// Pads with zeros to three digits: 7 gives "007" and 107 gives "107". The buffer holds seven
// characters and the terminator.
std::string Padded(int id) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", id);
    return text;
}

// A blank area exactly the size of the cached pictures copied into it.
void AddReserved(Atlas& atlas, const char* name, const CachedKind& kind) {
    // The empty callback paints nothing. Taking the size from the kind keeps the area equal to its
    // pictures when the kind changes, for example 128 x 128 for AbilityPictures.
    atlas.Add(name, kind.Width, kind.Height, {});
}

// Adapts a function that draws into a box to the callback Atlas expects, giving it the whole
// canvas as its box. The function is moved into the closure, which therefore owns it after this
// call returns.
void AddSymbol(Atlas& atlas, const char* name, std::function<void(Canvas&, const Box&)> draw) {
    atlas.Add(name, SymbolSize, SymbolSize,
              [draw = std::move(draw)](Canvas& canvas) { draw(canvas, canvas.Area()); });
}

void AddWidgets(Atlas& atlas) {
    for (const ButtonSize& size : ButtonSizes) {
        // The array counts from 0 but the names count from 1, so the sprites run from
        // "button_big_1" to "button_small_6", 18 in all. The order of ButtonColours is therefore
        // part of the names.
        for (std::size_t colour = 0; colour < ButtonColours.size(); ++colour) {
            const std::string name = std::string("button_") + size.Name + "_" + std::to_string(colour + 1);
            const Colour face = Colour::Hex(ButtonColours[colour]);
            // The callback captures the colour and the size by value, because it runs in
            // Atlas::Write, long after these loop variables are gone.
            atlas.Add(
                name, size.Side, size.Side,
                [face, size](Canvas& canvas) { DrawButton(canvas, face, size.Radius); },
                SpriteBorder::All(size.Border));
        }
    }
    // The border of 40 covers the corner radius of 32 and leaves 96 - 80 = 16 pixels in the middle
    // to stretch.
    atlas.Add(
        "panel_bg", 96, 96,
        [](Canvas& canvas) { DrawPanel(canvas, Colour::Hex(0xfff8e7), Colour::Hex(0xd9c6a5), 32.0f); },
        SpriteBorder::All(40));
    atlas.Add(
        "panel_dark", 96, 96,
        [](Canvas& canvas) {
            DrawPanel(canvas, Colour::Hex(0x2b2d42, 0.85f), Colour::Hex(0x14151f, 0.9f), 32.0f);
        },
        SpriteBorder::All(40));
    // At 40 pixels high, two borders of 19 leave only 2 rows to stretch, while the radius of 18
    // still fits inside a border. The fill below uses the same measures, so the two bars line up.
    atlas.Add(
        "bar_bg", 64, 40, [](Canvas& canvas) { DrawBar(canvas, Colour::Hex(0x4a4e69), 18.0f); },
        SpriteBorder::All(19));
    atlas.Add(
        "bar_fill", 64, 40, [](Canvas& canvas) { DrawBar(canvas, Colour::Hex(0xffc93c), 18.0f); },
        SpriteBorder::All(19));
    atlas.Add(
        "frame_selected", 96, 96,
        [](Canvas& canvas) { DrawFrame(canvas, Colour::Hex(0xffc93c), 28.0f, 8.0f); }, SpriteBorder::All(36));
    // Painted exactly like "white" below; only the border of 4 pixels sets it apart, since "white"
    // keeps the default border of zero.
    atlas.Add("dim", 16, 16, DrawWhite, SpriteBorder::All(4));
    atlas.Add("white", 16, 16, DrawWhite);
}

void AddSymbols(Atlas& atlas) {
    AddSymbol(atlas, "tick", DrawTick);
    AddSymbol(atlas, "cross", DrawCross);
    // Drawing functions with a further argument are wrapped in a lambda that fixes it, so one
    // function serves two sprites: false for "lock" and true for "unlock".
    AddSymbol(atlas, "lock", [](Canvas& c, const Box& a) { DrawLock(c, a, false); });
    AddSymbol(atlas, "unlock", [](Canvas& c, const Box& a) { DrawLock(c, a, true); });
    AddSymbol(atlas, "coin", DrawCoin);
    AddSymbol(atlas, "star", [](Canvas& c, const Box& a) { DrawStar(c, a, true); });
    AddSymbol(atlas, "star_empty", [](Canvas& c, const Box& a) { DrawStar(c, a, false); });
    AddSymbol(atlas, "heart", DrawHeart);
    AddSymbol(atlas, "arrow_left", [](Canvas& c, const Box& a) { DrawArrow(c, a, Direction::Left); });
    AddSymbol(atlas, "arrow_right", [](Canvas& c, const Box& a) { DrawArrow(c, a, Direction::Right); });
    AddSymbol(atlas, "arrow_up", [](Canvas& c, const Box& a) { DrawArrow(c, a, Direction::Up); });
    AddSymbol(atlas, "arrow_down", [](Canvas& c, const Box& a) { DrawArrow(c, a, Direction::Down); });
    AddSymbol(atlas, "play", DrawPlay);
    AddSymbol(atlas, "pause", DrawPause);
    AddSymbol(atlas, "home", DrawHome);
    AddSymbol(atlas, "egg_before", [](Canvas& c, const Box& a) { DrawEgg(c, a, false); });
    AddSymbol(atlas, "egg_after", [](Canvas& c, const Box& a) { DrawEgg(c, a, true); });
    AddSymbol(atlas, "circle", [](Canvas& c, const Box& a) { DrawDisc(c, a, White); });
}

// Adds two numbered series to one atlas. Types get three digits and themes get plain numbers, so
// type 7 is "007" and theme 7 is "7", and the names do not clash.
void AddHeads(Atlas& atlas) {
    for (int type = 0; type < CharacterTypeCount; ++type) {
        atlas.Add(Padded(type), HeadIconSize, HeadIconSize,
                  [type](Canvas& canvas) { DrawHead(canvas, canvas.Area(), LookOfType(type)); });
    }
    for (int theme = 0; theme < ThemeCount; ++theme) {
        // The theme is captured by value because the loop has ended when the callback runs.
        atlas.Add(std::to_string(theme), HeadIconSize, HeadIconSize, [theme](Canvas& canvas) {
            DrawIslandBadge(canvas, canvas.Area(), LookOfTheme(theme));
            // Drawn after the badge so that it lies on top. The inset is 128 x 0.18, about 23
            // pixels on each side, which leaves the rim of the badge visible.
            DrawSilhouette(canvas, canvas.Area().Inset(HeadIconSize * 0.18f), Ink.WithAlpha(0.8f));
        });
    }
}

} // namespace

// Collects the sprites of several helpers in one atlas, so a name added here must not occur in any
// of them, and together they must fit one texture of Atlas::MaxSize.
void WriteCommonAtlas(const std::filesystem::path& root) {
    Atlas atlas("Common");
    AddWidgets(atlas);
    AddSymbols(atlas);
    AddRunScreenSymbols(atlas);
    AddHeads(atlas);
    AddScoreArt(atlas);
    AddHubScreenArt(atlas);
    // The hub's icon strip.
    AddReserved(atlas, "character_icon", CharacterPictures);
    AddReserved(atlas, "ability_icon", AbilityPictures);
    AddReserved(atlas, "vending_icon", VendingPictures);
    // The locked island's preview: the island and two of its characters.
    AddReserved(atlas, "00", ThemeForenoticePictures);
    // Two digits keep these apart from the theme icon "1" and the head "001".
    AddReserved(atlas, "01", CharacterPictures);
    AddReserved(atlas, "02", CharacterPictures);
    // Takes the 256 x 512 size of PosterViewPictures, not the 512 x 1024 of PosterPictures.
    AddReserved(atlas, "poster", PosterViewPictures);
    atlas.Write(root);
}

// A separate atlas, so it may reuse names from Common: "000" is a blank 256 x 256 area here but a
// 128 x 128 head there.
void WriteShareAtlas(const std::filesystem::path& root) {
    Atlas atlas("Share");
    AddReserved(atlas, "000", CharacterPictures);
    atlas.Add(
        "panel_bg", 96, 96,
        [](Canvas& canvas) { DrawPanel(canvas, Colour::Hex(0xfff8e7), Colour::Hex(0xd9c6a5), 32.0f); },
        SpriteBorder::All(40));
    atlas.Add("white", 16, 16, DrawWhite);
    atlas.Write(root);
}

void WritePartyAtlas(const std::filesystem::path& root) {
    // Ranks 0 to 7 are "000" to "007" and rank 8 is "099"; the second looks add 100.
    Atlas atlas("Party");
    for (const bool alternate : {false, true}) {
        for (int rank = 0; rank <= 8; ++rank) {
            // Rank 3 gives 3 and, in the second look, 103; rank 8 gives 99 and 199. These ids stay
            // below 1000, so Padded makes three-digit names of them.
            const int id = (rank == 8 ? 99 : rank) + (alternate ? 100 : 0);
            atlas.Add(Padded(id), HeadIconSize, HeadIconSize, [rank, alternate](Canvas& canvas) {
                DrawSponsor(canvas, canvas.Area(), rank, alternate);
            });
        }
    }
    atlas.Write(root);
}

void WriteLoadingAtlas(const std::filesystem::path& root, const std::filesystem::path& fontFile) {
    constexpr int LogoSide = 400;
    // RibbonTextWidth is a share of the logo's side, so the limit for both names follows LogoSide;
    // the cast drops the fraction of a pixel.
    const int nameWidth = static_cast<int>(RibbonTextWidth * LogoSide);
    // Both letterings are made before the atlas and are captured by reference below. They must
    // stay in this scope until atlas.Write has run.
    const Lettering name = LetterToFit(fontFile, 76, GameName, nameWidth);
    const Lettering chineseName = LetterToFit(fontFile, 84, GameNameChinese, nameWidth);
    Atlas atlas("Loading");
    atlas.Add("loading_bg", 270, 480, [](Canvas& canvas) {
        DrawLoadingSky(canvas, canvas.Area(), Colour::Hex(0x24164f), Colour::Hex(0x7b5fd6));
    });
    atlas.Add("logo", LogoSide, LogoSide,
              [&name](Canvas& canvas) { DrawSplashLogo(canvas, canvas.Area(), name, false); });
    atlas.Add("logo_cn", LogoSide, LogoSide,
              [&chineseName](Canvas& canvas) { DrawSplashLogo(canvas, canvas.Area(), chineseName, true); });
    atlas.Add("ufo", 256, 170, [](Canvas& canvas) { DrawUfo(canvas, canvas.Area()); });
    atlas.Add("island", 256, 160, [](Canvas& canvas) { DrawLandingIsland(canvas, canvas.Area()); });
    atlas.Add("hand", 160, 160, [](Canvas& canvas) { DrawPointingHand(canvas, canvas.Area()); });
    atlas.Add("dot", 48, 48, [](Canvas& canvas) { DrawLoadingDot(canvas, canvas.Area()); });
    // The radius of 40 needs a border of 44, which leaves 96 - 88 = 8 pixels to stretch.
    atlas.Add(
        "tip_bg", 96, 96,
        [](Canvas& canvas) { DrawPanel(canvas, Colour::Hex(0x1b1240, 0.85f), Colour::Hex(0xffc93c), 40.0f); },
        SpriteBorder::All(44));
    atlas.Add(
        "bubble", 96, 96,
        [](Canvas& canvas) { DrawPanel(canvas, Colour::Hex(0xfff8e7), Colour::Hex(0xffa630), 32.0f); },
        SpriteBorder::All(40));
    // The logo callbacks run here and read the two letterings, so this call cannot move out of the
    // function without them.
    atlas.Write(root);
}

} // namespace pictures
