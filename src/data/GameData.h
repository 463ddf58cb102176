// The game-flag record: the player's selections and the tutorial flags. Today it holds
// what start-up and the scene switches read; the rest of its keys join with the records.
#pragma once

class GameData {
public:
    // Loads its fields from the player's store.
    GameData();

    int StartCharacterId = 0;
    int StartThemeId = 0;
    bool HasFinishTutorial = false;
};
