#include "Recipes.h"

#include "Ambience.h"
#include "Music.h"
#include "OneShots.h"

#include <array>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

constexpr int Mono = 1;
constexpr int Stereo = 2;
constexpr int Low = 22050;
constexpr int High = 44100;
constexpr bool Loop = true;
constexpr bool Once = false;
constexpr double Island = 8.0;

// Each entry opens with Recipe{"<id>": the build reads the ids from here.
const std::array Table{
    Recipe{"GameEdu", HubGroove.Seconds(), Loop, Stereo, Low,
           "hub music: relaxed marimba tune over electric piano", HubMusic},
    Recipe{"GameMain", RunGroove.Seconds(), Loop, Stereo, Low,
           "run music: upbeat, driving pulse lead and four-on-the-floor", RunMusic},
    Recipe{"UIMain", MenuGroove.Seconds(), Loop, Stereo, Low,
           "menu and loading tune: light glockenspiel over a harp", MenuMusic},
    Recipe{"GameCandy", PartyGroove.Seconds(), Loop, Stereo, Low, "party music: bouncy toy piano shuffle",
           PartyMusic},
    Recipe{"Environment0", Island, Loop, Mono, Low, "city: distant traffic hum, a horn now and then",
           CityAmbience},
    Recipe{"Environment1", Island, Loop, Mono, Low, "rural: breeze, songbirds and a far cuckoo",
           RuralAmbience},
    Recipe{"Environment2", Island, Loop, Mono, Low, "forest: leaves, trills, a whistler and a woodpecker",
           ForestAmbience},
    Recipe{"Environment3", Island, Loop, Mono, Low, "punk: neon synth drone, tube buzz, distant machinery",
           PunkAmbience},
    Recipe{"Environment4", Island, Loop, Mono, Low, "beach: waves breaking, gulls", BeachAmbience},
    Recipe{"Environment5", Island, Loop, Mono, Low, "desert: hot gusting wind and blown sand",
           DesertAmbience},
    Recipe{"Environment6", Island, Loop, Mono, Low, "canyon: howling wind with echo, a hawk, falling pebbles",
           CanyonAmbience},
    Recipe{"Environment7", Island, Loop, Mono, Low, "snow: cold whistling wind and wind chimes",
           SnowAmbience},
    Recipe{"CharacterRun", 2.0, Loop, Mono, Low, "soft running patter", RunningPatter},
    Recipe{"Environment", 2.5, Once, Mono, Low, "a breeze rising and settling with birds", OutdoorSwell},
    Recipe{"UIButton", 0.09, Once, Mono, High, "button click: short and crisp", Click},
    Recipe{"Coin", 0.6, Once, Mono, High, "coin: bright two-note ding", CoinDing},
    Recipe{"PickUp", 0.35, Once, Mono, Low, "pick-up: rising chirp", PickUpChirp},
    Recipe{"CharacterHitStone", 0.4, Once, Mono, Low, "hitting a rock: a thud", StoneThud},
    Recipe{"CharacterDrop", 0.95, Once, Mono, Low, "knocked out: falling cartoon slide", KnockOutSlide},
    Recipe{"CharacterStart", 0.7, Once, Mono, Low, "run start: go-whoosh", GoWhoosh},
    Recipe{"GameStop", 0.35, Once, Mono, Low, "pause: soft blip", PauseBlip},
    Recipe{"GameOver", 1.7, Once, Mono, Low, "game over: short falling sting", GameOverSting},
    Recipe{"StartGame", 1.3, Once, Mono, Low, "start: short fanfare", StartFanfare},
    Recipe{"BuffStart", 1.0, Once, Mono, Low, "buff starts: rising sparkles", BuffStartSparkle},
    Recipe{"BuffEnd", 0.9, Once, Mono, Low, "buff ends: falling sparkles", BuffEndSparkle},
    Recipe{"BuffSmall", 0.55, Once, Mono, Low, "small buff: squeaky shrink", ShrinkSqueak},
    Recipe{"BuffSpeedUp", 0.7, Once, Mono, Low, "speed-up buff: whoosh", SpeedWhoosh},
    Recipe{"BuffImmuneWater", 0.85, Once, Mono, Low, "water-immune buff: bubbles", WaterBubbles},
    Recipe{"BuffClone", 0.45, Once, Mono, Low, "clone buff: doubled pop", ClonePops},
    Recipe{"Relive", 1.6, Once, Mono, Low, "relive: hopeful arpeggio", ReliveArpeggio},
    Recipe{"Ufo", 1.6, Once, Mono, Low, "ufo: wobbly sci-fi warble", UfoWarble},
    Recipe{"LevelUp", 1.5, Once, Mono, Low, "level up: fanfare with sparkles", LevelUpFanfare},
    Recipe{"Unlock", 1.4, Once, Mono, Low, "unlock: chime", UnlockChime},
    Recipe{"Party", 2.0, Once, Mono, Low, "party: festive jingle", PartyJingle},
};

} // namespace

std::span<const Recipe> Recipes() {
    return Table;
}

const Recipe& FindRecipe(std::string_view id) {
    for (const Recipe& recipe : Table) {
        if (recipe.Id == id) {
            return recipe;
        }
    }
    throw std::invalid_argument("no sound '" + std::string(id) + "'");
}

} // namespace sounds
