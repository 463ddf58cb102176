// The owner of the player's records for the whole application. Start-up creates them
// one per frame (FirstInitStart, FirstInitData until done, FirstInitEnd); today the
// records are the game-flag record and the balance configuration.
#pragma once

#include "data/DataBalance.h"
#include "data/GameData.h"
#include "frame/PersistentSingleton.h"

#include <memory>

class DataManager final : public PersistentSingleton<DataManager> {
public:
    void FirstInitStart();
    // Creates and loads the next record; true once every record exists.
    bool FirstInitData();
    void FirstInitEnd() {}

    GameData* GetGameData() const { return m_gameData.get(); }
    const DataBalance& GetBalance() const { return m_balance; }

private:
    DataBalance m_balance;
    std::unique_ptr<GameData> m_gameData;
};
