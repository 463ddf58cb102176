// The game-flag record's configuration asset ("DataConfig/Game Data Config"). It has no
// fields: GameData takes its defaults from the balance configuration and fixed values.
#pragma once

struct GameDataConfig {};
