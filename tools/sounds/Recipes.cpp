/*
 * Ties each clip id to its length, loop flag, channel count, description and render function in
 * one constant table, which callers either walk whole or search by id. Music lengths are computed
 * from the grooves, so a new tempo or bar count changes the clip length by itself. Other lengths
 * are written by hand and must leave room for what the renderer plays. Some renderers also read
 * the length back from their buffer: RunningPatter spreads 12 steps over it, so 2 s means six
 * steps a second.
 */
#include "Recipes.h"

#include "Ambience.h"
#include "Music.h"
#include "OneShots.h"

#include <array>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

// The rows fill Recipe by position, so these names show which value is the loop flag and which the
// channel count.
constexpr int Mono = 1;
constexpr int Stereo = 2;
constexpr bool Loop = true;
constexpr bool Once = false;
// Seconds shared by the eight looping clips Environment0 to Environment7. The clip named plain
// Environment is a one-shot with its own length.
constexpr double Island = 8.0;

// Each entry opens with Recipe{"<id>": the build reads the ids from here.
const std::array Table{
    Recipe{"GameEdu", HubGroove.Seconds(), Loop, Stereo,
           "hub music: relaxed marimba tune over electric piano", HubMusic},
    Recipe{"GameMain", RunGroove.Seconds(), Loop, Stereo,
           "run music: upbeat, driving pulse lead and four-on-the-floor", RunMusic},
    Recipe{"UIMain", MenuGroove.Seconds(), Loop, Stereo,
           "menu and loading tune: light glockenspiel over a harp", MenuMusic},
    Recipe{"GameCandy", PartyGroove.Seconds(), Loop, Stereo, "party music: bouncy toy piano shuffle",
           PartyMusic},
    Recipe{"Environment0", Island, Loop, Mono, "city: distant traffic hum, a horn now and then",
           CityAmbience},
    Recipe{"Environment1", Island, Loop, Mono, "rural: breeze, songbirds and a far cuckoo", RuralAmbience},
    Recipe{"Environment2", Island, Loop, Mono, "forest: leaves, trills, a whistler and a woodpecker",
           ForestAmbience},
    Recipe{"Environment3", Island, Loop, Mono, "punk: neon synth drone, tube buzz, distant machinery",
           PunkAmbience},
    Recipe{"Environment4", Island, Loop, Mono, "beach: waves breaking, gulls", BeachAmbience},
    Recipe{"Environment5", Island, Loop, Mono, "desert: hot gusting wind and blown sand", DesertAmbience},
    Recipe{"Environment6", Island, Loop, Mono, "canyon: howling wind with echo, a hawk, falling pebbles",
           CanyonAmbience},
    Recipe{"Environment7", Island, Loop, Mono, "snow: cold whistling wind and wind chimes", SnowAmbience},
    Recipe{"CharacterRun", 2.0, Loop, Mono, "soft running patter", RunningPatter},
    Recipe{"Environment", 2.5, Once, Mono, "a breeze rising and settling with birds", OutdoorSwell},
    Recipe{"UIButton", 0.09, Once, Mono, "button click: short and crisp", Click},
    Recipe{"Coin", 0.6, Once, Mono, "coin: bright two-note ding", CoinDing},
    Recipe{"PickUp", 0.35, Once, Mono, "pick-up: rising chirp", PickUpChirp},
    Recipe{"CharacterHitStone", 0.4, Once, Mono, "hitting a rock: a thud", StoneThud},
    Recipe{"CharacterDrop", 0.95, Once, Mono, "knocked out: falling cartoon slide", KnockOutSlide},
    Recipe{"CharacterStart", 0.7, Once, Mono, "run start: go-whoosh", GoWhoosh},
    Recipe{"GameStop", 0.35, Once, Mono, "pause: soft blip", PauseBlip},
    Recipe{"GameOver", 1.7, Once, Mono, "game over: short falling sting", GameOverSting},
    Recipe{"StartGame", 1.3, Once, Mono, "start: short fanfare", StartFanfare},
    Recipe{"BuffStart", 1.0, Once, Mono, "buff starts: rising sparkles", BuffStartSparkle},
    Recipe{"BuffEnd", 0.9, Once, Mono, "buff ends: falling sparkles", BuffEndSparkle},
    Recipe{"BuffSmall", 0.55, Once, Mono, "small buff: squeaky shrink", ShrinkSqueak},
    Recipe{"BuffSpeedUp", 0.7, Once, Mono, "speed-up buff: whoosh", SpeedWhoosh},
    Recipe{"BuffImmuneWater", 0.85, Once, Mono, "water-immune buff: bubbles", WaterBubbles},
    Recipe{"BuffClone", 0.45, Once, Mono, "clone buff: doubled pop", ClonePops},
    Recipe{"Relive", 1.6, Once, Mono, "relive: hopeful arpeggio", ReliveArpeggio},
    Recipe{"Ufo", 1.6, Once, Mono, "ufo: wobbly sci-fi warble", UfoWarble},
    Recipe{"LevelUp", 1.5, Once, Mono, "level up: fanfare with sparkles", LevelUpFanfare},
    Recipe{"Unlock", 1.4, Once, Mono, "unlock: chime", UnlockChime},
    Recipe{"Party", 2.0, Once, Mono, "party: festive jingle", PartyJingle},
};

} // namespace

// The span looks into the static table, so it stays valid while the program runs and copies
// nothing.
std::span<const Recipe> Recipes() {
    return Table;
}

// Ids must match exactly, including case, and if two rows had the same id the first would win. The
// reference points into the table, so callers may keep it.
const Recipe& FindRecipe(std::string_view id) {
    for (const Recipe& recipe : Table) {
        if (recipe.Id == id) {
            return recipe;
        }
    }
    // An unknown id throws, so callers need no check for a missing recipe. The id is copied into a
    // string because a string_view cannot be joined with +.
    throw std::invalid_argument("no sound '" + std::string(id) + "'");
}

} // namespace sounds
