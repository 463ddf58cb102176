// The base of the player's persistent records, and the configuration asset each record
// is constructed with. A record loads itself from the store in its constructor (through
// SecurityPlayerPrefs) and writes itself in Save; the data manager owns them all.
#pragma once

#include "data/DataType.h"
#include "engine/assets/FieldReader.h"

#include <nlohmann/json.hpp>
#include <string>

// A record's configuration asset as shipped: its asset path and its parsed fields. Each
// record reads it into its own configuration class.
struct DataConfigAsset {
    std::string Path;
    const nlohmann::json* Json = nullptr;
    engine::FieldReader Reader() const;
};

class Data {
public:
    explicit Data(const DataConfigAsset* config) : m_config(config) {}
    virtual ~Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    virtual void Save() = 0;
    virtual void Reset() = 0;

protected:
    const DataConfigAsset* m_config;
};
