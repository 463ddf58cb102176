// How each of the 75 character types looks: fur colour, belly colour and the kind of
// ears (or horns). The head icons, the character pictures and anything else that wants
// a type to be recognisable at a glance read the same table.
#pragma once

#include "Colour.h"

#include <array>
#include <stdexcept>

namespace pictures {

inline constexpr int CharacterTypeCount = 75;

enum class Ears { Round, Pointed, Long, Floppy, Horns };

struct AnimalLook {
    Colour Fur;
    Colour Belly;
    Colour Trim; // ear insides, spots
    Ears EarKind = Ears::Round;
    bool Spotted = false;
};

// Fifteen fur colours times five ear kinds: every type differs from every other one.
inline AnimalLook LookOfType(int typeId) {
    static constexpr std::array<std::uint32_t, 15> Furs = {
        0xf4a259, 0x8d6346, 0x5b8e7d, 0xf25f5c, 0x7d8cc4, 0xffd166, 0x9b5de5, 0x43aa8b,
        0xe07a5f, 0x6c757d, 0x4cc9f0, 0xf784c5, 0xa3b18a, 0xd4a373, 0x3d5a80,
    };
    if (typeId < 0 || typeId >= CharacterTypeCount) {
        throw std::out_of_range("character type id outside 0..74");
    }
    AnimalLook look;
    look.Fur = Colour::Hex(Furs[static_cast<std::size_t>(typeId % 15)]);
    look.Belly = look.Fur.Shade(0.6f);
    look.Trim = Mix(look.Fur, Colour::Hex(0xff8fab), 0.55f);
    look.EarKind = static_cast<Ears>((typeId / 15) % 5);
    look.Spotted = typeId % 2 == 1;
    return look;
}

} // namespace pictures
