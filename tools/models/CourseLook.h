// The course colours of each island, drawn from the island palettes of the pictures
// (pictures/ThemeLook.h): ground, banks, water, foliage, hills and the kind of tree, so
// that a glance at the course tells the island. The course builders read them here.
#pragma once

#include "models/Node.h"
#include "pictures/Colour.h"
#include "pictures/ThemeLook.h"

namespace models {

// City lamp posts, rural round trees, forest pines, punk neon poles, beach palms, desert
// cacti, canyon dead trees, snowy pines.
enum class TreeKind { LampPost, Round, Pine, NeonPole, Palm, Cactus, DeadTree, SnowPine };

struct CourseLook {
    pictures::Colour Ground;
    pictures::Colour Bank;
    pictures::Colour Water;
    pictures::Colour DeepWater;
    pictures::Colour Foliage;
    pictures::Colour Trunk;
    pictures::Colour Hill;
    pictures::Colour Accent;
    pictures::Colour Sky;
    TreeKind Tree = TreeKind::Round;
};

inline CourseLook CourseLookOf(int island) {
    using pictures::Colour;
    const pictures::ThemeLook theme = pictures::LookOfTheme(island);
    struct Extra {
        Colour Bank;
        Colour Foliage;
        Colour Trunk;
        Colour Hill;
        TreeKind Tree;
    };
    // The banks are kerbs, dirt, earth, dark steel, wet sand, sandstone, dark rock and ice.
    static const Extra Extras[] = {
        {Colour::Hex(0xb4bac3), Colour::Hex(0xffd166), Colour::Hex(0x343a40), Colour::Hex(0x6c757d),
         TreeKind::LampPost},
        {Colour::Hex(0x9c7a4b), Colour::Hex(0x4f9a3a), Colour::Hex(0x8d5524), Colour::Hex(0x6fa35a),
         TreeKind::Round},
        {Colour::Hex(0x5b4630), Colour::Hex(0x1f6f3a), Colour::Hex(0x6b3e1e), Colour::Hex(0x2f6b3b),
         TreeKind::Pine},
        {Colour::Hex(0x2b2d42), Colour::Hex(0x3cf2ff), Colour::Hex(0x2b2d42), Colour::Hex(0x7b2cbf),
         TreeKind::NeonPole},
        {Colour::Hex(0xd9bf8a), Colour::Hex(0x2f9e44), Colour::Hex(0xb08254), Colour::Hex(0x74c69d),
         TreeKind::Palm},
        {Colour::Hex(0xc48a45), Colour::Hex(0x588157), Colour::Hex(0x588157), Colour::Hex(0xd4a373),
         TreeKind::Cactus},
        {Colour::Hex(0x8c3b2a), Colour::Hex(0x7f5539), Colour::Hex(0x5e3b22), Colour::Hex(0xa4462f),
         TreeKind::DeadTree},
        {Colour::Hex(0xcfe3f5), Colour::Hex(0x2d6a4f), Colour::Hex(0x6b3e1e), Colour::Hex(0xe9f1f7),
         TreeKind::SnowPine},
    };
    const Extra& extra = Extras[island];
    return {theme.Ground,
            extra.Bank,
            theme.Water.WithAlpha(0.72f),
            theme.Water.Shade(-0.35f),
            extra.Foliage,
            extra.Trunk,
            extra.Hill,
            theme.Accent,
            theme.Sky,
            extra.Tree};
}

// The bank tree variant that is the island's landmark instead of a tree.
inline constexpr int LandmarkVariant = 3;

// A tree of the island's kind, about five metres tall, added to `body` (variants 0 to 2
// differ in shade; variant LandmarkVariant is the island's landmark); the course's trees
// and the hub's islands share it.
void AddTreeParts(json& body, const CourseLook& look, int variant);
// The island's landmark (a city block, barn, toadstool, neon sign, beach umbrella,
// sandstone arch, mesa or snowman), about as tall as its trees, added to `body`.
void AddLandmarkParts(json& body, const CourseLook& look);

} // namespace models
