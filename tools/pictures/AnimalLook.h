// How each of the 75 character types looks: fur colour, belly colour, trim and the kind
// of ears (or horns, or a beak), picked so that each reads as the animal its name says.
// The head icons, the character pictures and the animal models read this one table.
#pragma once

#include "Colour.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace pictures {

inline constexpr int CharacterTypeCount = 75;

// None: no ears at all (reptiles, crabs, seals); Beak: no ears and a beak in the trim colour.
enum class Ears { Round, Pointed, Long, Floppy, Horns, None, Beak };

struct AnimalLook {
    Colour Fur;
    Colour Belly;
    Colour Trim; // ear insides, spots, beak
    Ears EarKind = Ears::Round;
    bool Spotted = false;
};

namespace detail {

inline constexpr bool Spots = true;

constexpr AnimalLook Row(std::uint32_t fur, std::uint32_t belly, std::uint32_t trim, Ears ears,
                         bool spotted = false) {
    return {Colour::Hex(fur), Colour::Hex(belly), Colour::Hex(trim), ears, spotted};
}

// In type id order; no two rows with the same ears and spots share a fur and belly.
inline constexpr std::array<AnimalLook, CharacterTypeCount> Looks = {
    Row(0x8e9aaf, 0xc9cfdb, 0xd9a15b, Ears::Beak),           // 0 Pigeon
    Row(0xf5f0e1, 0xd8cbb5, 0xf2b8a2, Ears::Floppy),         // 1 Sheep
    Row(0xe8772e, 0xfaf3e8, 0x3a2a22, Ears::Pointed),        // 2 Fox
    Row(0x8a8580, 0xcfc8c0, 0xf4a6b8, Ears::Round),          // 3 Rat
    Row(0xe4483b, 0xf7a17a, 0xa62a22, Ears::None),           // 4 Crab
    Row(0xd4a86a, 0xecd3a5, 0xa7794a, Ears::Round),          // 5 Camel
    Row(0xe9e4da, 0xf8f4ec, 0x9c8b74, Ears::Horns),          // 6 Goat
    Row(0x25262e, 0xf7f7f2, 0xf2a83b, Ears::Beak),           // 7 Penguin
    Row(0xf0a14a, 0xfbe3c2, 0xc9702a, Ears::Pointed, Spots), // 8 Cat
    Row(0xf7f5f0, 0xf4b9b0, 0x2e2a28, Ears::Horns, Spots),   // 9 Cow
    Row(0xc0662e, 0xf2dcc0, 0x8a4520, Ears::Pointed),        // 10 Squirrel
    Row(0x8a8a8e, 0xe9e6e0, 0x2b2b30, Ears::Round, Spots),   // 11 Raccoon
    Row(0x6fa35a, 0xe8d9a0, 0x4d6b3a, Ears::None, Spots),    // 12 Turtle
    Row(0xc9a878, 0xeedcbc, 0x4a3a2c, Ears::Round),          // 13 Meerkat
    Row(0x9d7f5e, 0xe8dcc8, 0x6e583f, Ears::Horns),          // 14 Bighorn
    Row(0xf4f7fa, 0xffffff, 0xb8c4d0, Ears::Pointed),        // 15 Arctic Fox
    Row(0xc89a5e, 0xf3e2c6, 0x6d4c2e, Ears::Floppy),         // 16 Dog
    Row(0xfbf7ef, 0xfff9e8, 0xf2b233, Ears::Beak),           // 17 Chicken
    Row(0x7a4f31, 0xc79b73, 0x5a3621, Ears::Round),          // 18 Bear
    Row(0x22232b, 0x3c3e4a, 0x6b6e78, Ears::Beak),           // 19 Crow
    Row(0x8f99a3, 0xc8ced4, 0x5c656e, Ears::None, Spots),    // 20 Seal
    Row(0x8cbf3f, 0xd8e6a0, 0x5e8a2a, Ears::None),           // 21 Lizard
    Row(0x6b4a30, 0xfaf8f2, 0xf2c230, Ears::Beak),           // 22 Eagle
    Row(0xf2ead6, 0xfffbf0, 0xd6cfbf, Ears::Round),          // 23 Polar Bear
    Row(0xf3efec, 0xfdfbfa, 0xf5a8bc, Ears::Long),           // 24 Rabbit
    Row(0xf5b3bd, 0xf99aa8, 0xe07f90, Ears::Floppy),         // 25 Pig
    Row(0xa87a4c, 0xf0dcb4, 0xf2c23a, Ears::Beak, Spots),    // 26 Owl
    Row(0x5e4636, 0xa88b72, 0x3a2a20, Ears::Pointed),        // 27 Boar
    Row(0xd9d4cc, 0xf7f5f0, 0xf0a640, Ears::Beak),           // 28 Pelican
    Row(0x5a4e4a, 0xf0e4d8, 0xe8b896, Ears::Beak, Spots),    // 29 Ostrich
    Row(0x9a7b4f, 0xd6c08e, 0x5e4a2e, Ears::None, Spots),    // 30 Tortoise
    Row(0x2e2724, 0x5a4c44, 0xf2ece0, Ears::Horns, Spots),   // 31 Yak
    Row(0x5cb84a, 0xe6f0b0, 0x3a7a2e, Ears::None),           // 32 Frog
    Row(0x8e8a86, 0xe8e2dc, 0x4a4542, Ears::Long),           // 33 Donkey
    Row(0x8b5a36, 0xc9a27a, 0xf0a040, Ears::None),           // 34 Beaver
    Row(0xf0b870, 0xfbf0dc, 0xf5a8b8, Ears::Round),          // 35 Hamster
    Row(0xb07d62, 0xe2c3ae, 0xf4ecd8, Ears::None),           // 36 Walrus
    Row(0xeccf9a, 0xfbf1de, 0xf3b1a4, Ears::Pointed),        // 37 Fennec
    Row(0xb4926a, 0xe8dcc6, 0x6b553c, Ears::Pointed),        // 38 Coyote
    Row(0x8b6a4e, 0xe8dcc8, 0xd84a3a, Ears::Horns),          // 39 Reindeer
    Row(0x9b6b43, 0xf0cfa8, 0xe8b58c, Ears::Round),          // 40 Monkey
    Row(0xf7d94c, 0xfbeb9a, 0xf28c28, Ears::Beak),           // 41 Duck
    Row(0xb98350, 0xf4e2c8, 0xfaf3e6, Ears::Horns, Spots),   // 42 Deer
    Row(0x6d6a68, 0xf5f3ef, 0x232325, Ears::Round, Spots),   // 43 Badger
    Row(0x3fae4a, 0xf5d04a, 0xf0e6d0, Ears::Beak),           // 44 Parrot
    Row(0x9da0a3, 0xc4c6c8, 0xe8e1d0, Ears::Horns),          // 45 Rhino
    Row(0xb79a80, 0xe8d8c8, 0x8a6f58, Ears::Round, Spots),   // 46 Armadillo
    Row(0xa7825a, 0xede0cc, 0x3a2c22, Ears::Long),           // 47 Hare
    Row(0xa89478, 0xe4d8c0, 0x4a3c30, Ears::None, Spots),    // 48 Sloth
    Row(0x8a5230, 0xd9b08c, 0x3a2418, Ears::Pointed),        // 49 Horse
    Row(0x7a6656, 0xf0e0c8, 0xc8b49a, Ears::Round, Spots),   // 50 Hedgehog
    Row(0x3a3438, 0x5a5258, 0xf4a0b0, Ears::None),           // 51 Mole
    Row(0x6e4a30, 0xcfb598, 0x4a3020, Ears::None),           // 52 Otter
    Row(0xd8b04a, 0xeedc9a, 0x8a6a24, Ears::None, Spots),    // 53 Scorpion
    Row(0x6a4a32, 0x4a3426, 0x2a1e18, Ears::Horns),          // 54 Buffalo
    Row(0xfafaf7, 0xffffff, 0x1f1f22, Ears::Pointed, Spots), // 55 Ermine
    Row(0xe89a4a, 0xfdf6ec, 0xf6d7b8, Ears::Long),           // 56 Corgi
    Row(0xdcc3a0, 0xf7efe2, 0xb89a78, Ears::Long),           // 57 Alpaca
    Row(0x9a9a98, 0xf2f0ec, 0x262628, Ears::Pointed, Spots), // 58 Lemur
    Row(0xc7c2bd, 0xf7f3ef, 0xf3a5b8, Ears::Round),          // 59 Possum
    Row(0xf49ac1, 0xfbd0e0, 0x2a2a30, Ears::Beak),           // 60 Flamingo
    Row(0xe8a34a, 0xf8e6b0, 0x5a4030, Ears::None, Spots),    // 61 Gecko
    Row(0x58a07a, 0xcfe6a8, 0x3c7a58, Ears::Horns),          // 62 Dinosaur
    Row(0x7a5238, 0xa47a5c, 0xf1e3c8, Ears::Floppy),         // 63 Mammoth
    Row(0xf6f4f2, 0xfffdfb, 0xf6a0b4, Ears::Round),          // 64 Mouse
    Row(0xc8542c, 0xf2b23a, 0xf5c542, Ears::Beak, Spots),    // 65 Rooster
    Row(0x7e848c, 0xdfe2e6, 0x3c4048, Ears::Pointed),        // 66 Wolf
    Row(0x4a3f4e, 0x7a6c80, 0xd88fa0, Ears::Pointed),        // 67 Bat
    Row(0x9c8aa6, 0xe8b8c0, 0xd48a98, Ears::Round),          // 68 Hippo
    Row(0xc48e52, 0xf0dcc0, 0x3a2c20, Ears::Pointed, Spots), // 69 Jackal
    Row(0x2f2c2e, 0x6e6468, 0x4a4446, Ears::Round),          // 70 Gorilla
    Row(0x3e3026, 0xd8ccb8, 0xc8b89a, Ears::Horns),          // 71 Musk Ox
    Row(0xfbfaf6, 0xffffff, 0x1e1e22, Ears::Round, Spots),   // 72 Panda
    Row(0xb8b2a8, 0xf0ece4, 0xf08a2a, Ears::Beak),           // 73 Goose
    Row(0x9fa4ab, 0xe9e6e2, 0xf4f1ec, Ears::Round),          // 74 Koala
};

} // namespace detail

inline AnimalLook LookOfType(int typeId) {
    if (typeId < 0 || typeId >= CharacterTypeCount) {
        throw std::out_of_range("character type id outside 0..74");
    }
    return detail::Looks[static_cast<std::size_t>(typeId)];
}

} // namespace pictures
