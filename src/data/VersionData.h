// The version record (data record 9): the data version of the stored progress, raised to
// this build's version at load, and the popularity level carried over from the old
// version. The data manager's conversion at the end of loading reads and sets it.
#pragma once

#include "data/Data.h"
#include "data/VersionDataConfig.h"

class VersionData final : public Data {
public:
    // Loads the stored version and raises it when it is below the configured one; a fresh
    // store counts as version 0, so its first start is a rise.
    explicit VersionData(const DataConfigAsset* config);

    int Version() const { return m_version; }
    int LastVersion() const { return m_lastVersion; }
    // True when this start raised the version (kept in memory only).
    bool FirstChangeVersion() const { return m_firstChangeVersion; }
    int TransPopularityLevel() const { return m_transPopularityLevel; }
    void SetTransPopularityLevel(int value) { m_transPopularityLevel = value; }
    bool FirstHasCandy() const { return m_firstHasCandy; }
    void SetFirstHasCandy(bool value) { m_firstHasCandy = value; }

    // Writes the version, the last version, the carried-over level and the candy flag.
    void Save() override;
    // Last version 0, version 1, no rise, level 0; writes nothing.
    void Reset() override;

private:
    int m_version = 0;
    int m_lastVersion = 0;
    bool m_firstChangeVersion = false;
    bool m_firstHasCandy = false;
    int m_transPopularityLevel = 0;
    // The record's asset read into its own configuration class.
    VersionDataConfig m_config;
};
