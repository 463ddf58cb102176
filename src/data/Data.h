// The base of the player's persistent records and of their configuration assets.
// Each record loads itself from the store when constructed and writes itself in Save.
#pragma once

#include "data/DataType.h"

class DataConfigAsset {
public:
    virtual ~DataConfigAsset() = default;
};

class Data {
public:
    explicit Data(const DataConfigAsset* config) : m_config(config) {}
    virtual ~Data() = default;
    virtual void Save() = 0;
    virtual void Reset() = 0;

protected:
    const DataConfigAsset* m_config;
};
