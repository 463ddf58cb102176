// How each of the 75 character types looks: fur colour, belly colour, trim, the kind of
// ears (or horns, antlers, a beak), the tail and the marks that make its outline (a long
// neck, a trunk, wool, a shell, wings...), picked so that each reads as the animal its
// name says, from behind as well as from the front. The head icons, the character
// pictures and the animal models read this one table.
#pragma once

#include "Colour.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace pictures {

inline constexpr int CharacterTypeCount = 75;

// None: no ears at all (reptiles, crabs, seals); Beak: no ears and a beak in the trim colour;
// Side: round ears low on the sides of the head (monkeys); Antlers: branched, in the horn
// colour; Curled: a ram's horns curling round beside the head.
enum class Ears { Round, Pointed, Long, Floppy, Horns, None, Beak, Side, Antlers, Curled };

// What hangs at the back, the first thing the run's camera sees.
enum class Tail { None, Stub, Bushy, Plume, Thin, Ringed, Paddle, Curly, Pom, Tuft, Flowing, Fan, Sting };

// The marks of a type's outline, any number of them.
enum Mark : std::uint32_t {
    Neck = 1u << 0,       // a long neck lifts the head
    Hump = 1u << 1,       // a hump on the back
    Shell = 1u << 2,      // a domed shell over the back, in the trim colour
    Spikes = 1u << 3,     // spines or plates along the back, in the trim colour
    Wool = 1u << 4,       // a woolly coat in puffs
    Mane = 1u << 5,       // a mane on the head and neck, in the trim colour
    Trunk = 1u << 6,      // a trunk hanging from the face
    Tusks = 1u << 7,      // two tusks beside the mouth
    Claws = 1u << 8,      // two big pincers in front, in the trim colour
    Wings = 1u << 9,      // wings at the sides
    Comb = 1u << 10,      // a red comb on the head
    Mask = 1u << 11,      // dark patches round the eyes, in the trim colour
    NoseHorn = 1u << 12,  // a horn on the nose
    Whiskers = 1u << 13,  // whiskers beside the nose
    Flippers = 1u << 14,  // flippers in place of legs
    Upright = 1u << 15,   // sits up, head over the body
    Low = 1u << 16,       // close to the ground on short legs, head forward
    BigEars = 1u << 17,   // ears half as big again
    Muzzle = 1u << 18,    // a long pointed muzzle with a pale lower face
    Snout = 1u << 19,     // a flat round snout in the trim colour
    DarkLimbs = 1u << 20, // ears and legs in the trim colour
    Face = 1u << 21,      // a pale bare face, in the belly colour
    Pouch = 1u << 22,     // a long beak with a pouch under it
    Teeth = 1u << 23,     // two front teeth
    Beard = 1u << 24,     // a tuft under the chin
    TopEyes = 1u << 25,   // big eyes bulging on top of the head
    Stripe = 1u << 26,    // a pale stripe over the head, in the belly colour
};

struct AnimalLook {
    Colour Fur;
    Colour Belly;
    Colour Trim; // ear insides, spots, beak, shell, mask
    Ears EarKind = Ears::Round;
    bool Spotted = false;
    Tail TailKind = Tail::Stub;
    std::uint32_t Marks = 0;

    constexpr bool Has(Mark mark) const { return (Marks & mark) != 0; }
};

namespace detail {

inline constexpr bool Spots = true;
inline constexpr bool Plain = false;

constexpr AnimalLook Row(std::uint32_t fur, std::uint32_t belly, std::uint32_t trim, Ears ears, bool spotted,
                         Tail tail, std::uint32_t marks = 0) {
    return {Colour::Hex(fur), Colour::Hex(belly), Colour::Hex(trim), ears, spotted, tail, marks};
}

// In type id order; no two rows with the same ears and spots share a fur and belly.
inline constexpr std::array<AnimalLook, CharacterTypeCount> Looks = {
    Row(0x8e9aaf, 0xc9cfdb, 0xd9a15b, Ears::Beak, Plain, Tail::Fan, Wings),                   // 0 Pigeon
    Row(0xf5f0e1, 0x4a3f3a, 0xf2b8a2, Ears::Floppy, Plain, Tail::Stub, Wool | Face),          // 1 Sheep
    Row(0xe8772e, 0xfaf3e8, 0x3a2a22, Ears::Pointed, Plain, Tail::Bushy, Muzzle | DarkLimbs), // 2 Fox
    Row(0x8a8580, 0xcfc8c0, 0xf4a6b8, Ears::Round, Plain, Tail::Thin, Whiskers),              // 3 Rat
    Row(0xe4483b, 0xf7a17a, 0xa62a22, Ears::None, Plain, Tail::None, Claws | Low | TopEyes),  // 4 Crab
    Row(0xd4a86a, 0xecd3a5, 0xa7794a, Ears::Round, Plain, Tail::Tuft, Neck | Hump),           // 5 Camel
    Row(0xe9e4da, 0xf8f4ec, 0x9c8b74, Ears::Horns, Plain, Tail::Stub, Beard),                 // 6 Goat
    Row(0x25262e, 0xf7f7f2, 0xf2a83b, Ears::Beak, Plain, Tail::Stub, Wings | Upright),        // 7 Penguin
    Row(0x7d8190, 0xf2efe8, 0x4a4d5a, Ears::Pointed, Spots, Tail::Thin, Whiskers),            // 8 Cat
    Row(0xf7f5f0, 0xf4b9b0, 0x2e2a28, Ears::Horns, Spots, Tail::Tuft, Snout),                 // 9 Cow
    Row(0xc0662e, 0xf2dcc0, 0x8a4520, Ears::Pointed, Plain, Tail::Plume, Upright),            // 10 Squirrel
    Row(0x8a8a8e, 0xe9e6e0, 0x2b2b30, Ears::Round, Spots, Tail::Ringed, Mask),                // 11 Raccoon
    Row(0x6fa35a, 0xe8d9a0, 0x4d6b3a, Ears::None, Spots, Tail::Stub, Shell | Low),            // 12 Turtle
    Row(0xc9a878, 0xeedcbc, 0x4a3a2c, Ears::Round, Plain, Tail::Thin, Upright | Mask),        // 13 Meerkat
    Row(0x9d7f5e, 0xe8dcc8, 0x6e583f, Ears::Curled, Plain, Tail::Stub),                       // 14 Bighorn
    Row(0xf4f7fa, 0xffffff, 0xb8c4d0, Ears::Pointed, Plain, Tail::Bushy, Muzzle),             // 15 Arctic Fox
    Row(0xc89a5e, 0xf3e2c6, 0x6d4c2e, Ears::Floppy, Plain, Tail::Thin, Muzzle),               // 16 Dog
    Row(0xfbf7ef, 0xfff9e8, 0xf2b233, Ears::Beak, Plain, Tail::Fan, Wings | Comb),            // 17 Chicken
    Row(0x7a4f31, 0xc79b73, 0x5a3621, Ears::Round, Plain, Tail::Stub),                        // 18 Bear
    Row(0x22232b, 0x3c3e4a, 0x6b6e78, Ears::Beak, Plain, Tail::Fan, Wings),                   // 19 Crow
    Row(0x8f99a3, 0xc8ced4, 0x5c656e, Ears::None, Spots, Tail::Stub,
        Flippers | Whiskers | Upright),                                                      // 20 Seal
    Row(0x8cbf3f, 0xd8e6a0, 0x5e8a2a, Ears::None, Plain, Tail::Thin, Low | Spikes),          // 21 Lizard
    Row(0x6b4a30, 0xfaf8f2, 0xf2c230, Ears::Beak, Plain, Tail::Fan, Wings),                  // 22 Eagle
    Row(0xf2ead6, 0xfffbf0, 0x3a3430, Ears::Round, Plain, Tail::Stub, Snout),                // 23 Polar Bear
    Row(0xf3efec, 0xfdfbfa, 0xf5a8bc, Ears::Long, Plain, Tail::Pom),                         // 24 Rabbit
    Row(0xf5b3bd, 0xf99aa8, 0xe07f90, Ears::Floppy, Plain, Tail::Curly, Snout),              // 25 Pig
    Row(0xa87a4c, 0xf0dcb4, 0xf2c23a, Ears::Beak, Spots, Tail::Fan, Wings | Upright | Mask), // 26 Owl
    Row(0x5e4636, 0xa88b72, 0x3a2a20, Ears::Pointed, Plain, Tail::Tuft, Tusks | Snout | Mane), // 27 Boar
    Row(0xd9d4cc, 0xf7f5f0, 0xf0a640, Ears::Beak, Plain, Tail::Fan, Wings | Neck | Pouch),     // 28 Pelican
    Row(0x5a4e4a, 0xf0e4d8, 0xe8b896, Ears::Beak, Spots, Tail::Plume, Neck | Wings),           // 29 Ostrich
    Row(0x9a7b4f, 0xd6c08e, 0x5e4a2e, Ears::None, Spots, Tail::Stub, Shell),                   // 30 Tortoise
    Row(0x2e2724, 0x5a4c44, 0xf2ece0, Ears::Horns, Spots, Tail::Tuft, Wool | Hump),            // 31 Yak
    Row(0x5cb84a, 0xe6f0b0, 0x3a7a2e, Ears::None, Plain, Tail::None, Low | TopEyes),           // 32 Frog
    Row(0x8e8a86, 0xe8e2dc, 0x4a4542, Ears::Long, Plain, Tail::Tuft, Mane | Muzzle),           // 33 Donkey
    Row(0x9a6234, 0xd8b088, 0xf0a040, Ears::Round, Plain, Tail::Paddle, Teeth | Low),          // 34 Beaver
    Row(0xf0b870, 0xfbf0dc, 0xf5a8b8, Ears::Round, Plain, Tail::None, Whiskers),               // 35 Hamster
    Row(0xb07d62, 0xe2c3ae, 0xf4ecd8, Ears::None, Plain, Tail::Stub,
        Flippers | Tusks | Whiskers | Upright),                                               // 36 Walrus
    Row(0xeccf9a, 0xfbf1de, 0xf3b1a4, Ears::Pointed, Plain, Tail::Bushy, BigEars),            // 37 Fennec
    Row(0xb4926a, 0xe8dcc6, 0x6b553c, Ears::Pointed, Plain, Tail::Bushy, Muzzle | DarkLimbs), // 38 Coyote
    Row(0x8b6a4e, 0xe8dcc8, 0xd84a3a, Ears::Antlers, Plain, Tail::Pom, Snout),                // 39 Reindeer
    Row(0x9b6b43, 0xf0cfa8, 0xe8b58c, Ears::Side, Plain, Tail::Thin, Face | Upright),         // 40 Monkey
    Row(0xf7d94c, 0xfbeb9a, 0xf28c28, Ears::Beak, Plain, Tail::Fan, Wings),                   // 41 Duck
    Row(0xb98350, 0xf4e2c8, 0xfaf3e6, Ears::Antlers, Spots, Tail::Pom),                       // 42 Deer
    Row(0x6d6a68, 0xf5f3ef, 0x232325, Ears::Round, Spots, Tail::Stub, Stripe | Low | DarkLimbs), // 43 Badger
    Row(0x3fae4a, 0xf5d04a, 0xe8452e, Ears::Beak, Plain, Tail::Flowing, Wings | Comb),           // 44 Parrot
    Row(0x9da0a3, 0xc4c6c8, 0xe8e1d0, Ears::Round, Plain, Tail::Tuft, NoseHorn),                 // 45 Rhino
    Row(0xb79a80, 0xe8d8c8, 0x8a6f58, Ears::Pointed, Spots, Tail::Thin, Shell | Low), // 46 Armadillo
    Row(0xa7825a, 0xede0cc, 0x3a2c22, Ears::Long, Plain, Tail::Pom, BigEars),         // 47 Hare
    Row(0xa89478, 0xe4d8c0, 0x4a3c30, Ears::None, Spots, Tail::None,
        Mask | Face | Upright | Wool),                                                            // 48 Sloth
    Row(0x8a5230, 0xd9b08c, 0x3a2418, Ears::Pointed, Plain, Tail::Flowing, Mane | Muzzle | Neck), // 49 Horse
    Row(0x7a6656, 0xf0e0c8, 0x5a4638, Ears::Round, Spots, Tail::None, Spikes), // 50 Hedgehog
    Row(0x3a3438, 0x5a5258, 0xf4a0b0, Ears::None, Plain, Tail::Stub,
        Snout | Low | Whiskers | Flippers),                                                 // 51 Mole
    Row(0x6e4a30, 0xcfb598, 0x4a3020, Ears::Round, Plain, Tail::Thin, Whiskers | Low),      // 52 Otter
    Row(0xd8b04a, 0xeedc9a, 0x8a6a24, Ears::None, Spots, Tail::Sting, Claws | Low),         // 53 Scorpion
    Row(0x6a4a32, 0x4a3426, 0x2a1e18, Ears::Horns, Plain, Tail::Tuft, Hump | Wool | Beard), // 54 Buffalo
    Row(0xfafaf7, 0xffffff, 0x1f1f22, Ears::Pointed, Spots, Tail::Thin, Low | Whiskers),    // 55 Ermine
    Row(0xe89a4a, 0xfdf6ec, 0xf6d7b8, Ears::Pointed, Plain, Tail::Stub, BigEars | Low | Muzzle), // 56 Corgi
    Row(0xdcc3a0, 0xf7efe2, 0xb89a78, Ears::Long, Plain, Tail::Stub, Neck | Wool),               // 57 Alpaca
    Row(0x9a9a98, 0xf2f0ec, 0x262628, Ears::Pointed, Spots, Tail::Ringed, Mask | Upright),       // 58 Lemur
    Row(0xc7c2bd, 0xf7f3ef, 0xf3a5b8, Ears::Round, Plain, Tail::Thin, Whiskers | Muzzle),        // 59 Possum
    Row(0xf49ac1, 0xfbd0e0, 0x2a2a30, Ears::Beak, Plain, Tail::Fan, Neck | Wings),   // 60 Flamingo
    Row(0xe8a34a, 0xf8e6b0, 0x5a4030, Ears::None, Spots, Tail::Thin, Low | TopEyes), // 61 Gecko
    Row(0x58a07a, 0xcfe6a8, 0xe8a040, Ears::None, Plain, Tail::Thin, Neck | Spikes), // 62 Dinosaur
    Row(0x7a5238, 0xa47a5c, 0xf1e3c8, Ears::Floppy, Plain, Tail::Tuft,
        Trunk | Tusks | Wool | BigEars),                                                    // 63 Mammoth
    Row(0xf6f4f2, 0xfffdfb, 0xf6a0b4, Ears::Round, Plain, Tail::Thin, BigEars | Whiskers),  // 64 Mouse
    Row(0xc8542c, 0xf2b23a, 0xf5c542, Ears::Beak, Spots, Tail::Flowing, Wings | Comb),      // 65 Rooster
    Row(0x7e848c, 0xdfe2e6, 0x3c4048, Ears::Pointed, Plain, Tail::Bushy, Muzzle | Mane),    // 66 Wolf
    Row(0x4a3f4e, 0x7a6c80, 0xd88fa0, Ears::Pointed, Plain, Tail::None, Wings | BigEars),   // 67 Bat
    Row(0x9c8aa6, 0xe8b8c0, 0xd48a98, Ears::Round, Plain, Tail::Stub, Snout | Teeth),       // 68 Hippo
    Row(0xc48e52, 0xf0dcc0, 0x3a2c20, Ears::Pointed, Spots, Tail::Bushy, Muzzle | BigEars), // 69 Jackal
    Row(0x2f2c2e, 0x6e6468, 0x4a4446, Ears::Side, Plain, Tail::None, Face | Upright),       // 70 Gorilla
    Row(0x3e3026, 0xd8ccb8, 0xc8b89a, Ears::Curled, Plain, Tail::Tuft, Wool),               // 71 Musk Ox
    Row(0xfbfaf6, 0xffffff, 0x1e1e22, Ears::Round, Spots, Tail::Stub, Mask | DarkLimbs),    // 72 Panda
    Row(0xb8b2a8, 0xf0ece4, 0xf08a2a, Ears::Beak, Plain, Tail::Fan, Neck | Wings),          // 73 Goose
    Row(0x9fa4ab, 0xe9e6e2, 0x2a2a30, Ears::Round, Plain, Tail::None, BigEars | Snout),     // 74 Koala
};

} // namespace detail

inline AnimalLook LookOfType(int typeId) {
    if (typeId < 0 || typeId >= CharacterTypeCount) {
        throw std::out_of_range("character type id outside 0..74");
    }
    return detail::Looks[static_cast<std::size_t>(typeId)];
}

} // namespace pictures
