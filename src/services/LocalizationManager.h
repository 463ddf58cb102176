// The current text bank and language. Start-up step 0 calls FirstInit; the text banks
// themselves join with the localization work.
#pragma once

#include "frame/observers/PersistentSingleton.h"

class LocalizationManager final : public PersistentSingleton<LocalizationManager> {
public:
    void FirstInit() { m_isInit = true; }
    bool IsInit() const { return m_isInit; }

private:
    bool m_isInit = false;
};
