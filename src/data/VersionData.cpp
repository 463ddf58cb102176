/*
 * Compares the stored data version with the configured one at load and, when it is lower, raises
 * it in memory while keeping the old number as the last version. Nothing is written until Save.
 */
#include "data/VersionData.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/StoredValue.h"

VersionData::VersionData(const DataConfigAsset* config) : Data(config) {
    // The class's own m_config hides the base member of that name, hence the qualified access.
    m_config.Load(Data::m_config->Reader());
    m_lastVersion = SecurityPlayerPrefs::GetInt("GameDataLastVersion", 0);
    m_version = SecurityPlayerPrefs::GetInt("GameDataVersion", 0);
    m_firstHasCandy = StoredValue::GetBool("FirstHasCandy", m_config.FirstHaveCandy);
    m_firstChangeVersion = false;
    // Stored 2 and configured 3 give last version 2 and version 3; without a Save the next start
    // raises it again.
    if (m_version < m_config.Version) {
        m_lastVersion = m_version;
        m_version = m_config.Version;
        m_firstChangeVersion = true;
    }
    m_transPopularityLevel = SecurityPlayerPrefs::GetInt("GameDataTransPopularityLevel", 0);
}

void VersionData::Save() {
    SecurityPlayerPrefs::SetInt("GameDataVersion", m_version);
    SecurityPlayerPrefs::SetInt("GameDataLastVersion", m_lastVersion);
    SecurityPlayerPrefs::SetInt("GameDataTransPopularityLevel", m_transPopularityLevel);
    StoredValue::SetBool("FirstHasCandy", m_firstHasCandy);
}

void VersionData::Reset() {
    m_lastVersion = 0;
    m_version = 1;
    m_firstChangeVersion = false;
    m_transPopularityLevel = 0;
}
