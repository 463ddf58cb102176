// The language and the text bank of the whole run of the application. Start-up step 0
// calls FirstInit, which chooses the language from the system's preferred locales and
// loads that language's bank; records, labels and panels read texts through CurTextBank.
#pragma once

#include "frame/observers/PersistentSingleton.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationConfig.h"
#include "services/LocalizationDataElement.h"
#include "services/LocalizationDataElementConfig.h"

#include <span>
#include <string>

class LocalizationManager final : public PersistentSingleton<LocalizationManager> {
public:
    // The language of the system's first preferred locale: simplified or traditional
    // Chinese by script or region, English for every other language.
    static LanguageType LanguageOfLocales(std::span<const std::string> locales);

    void Load(const engine::FieldReader& fields);

    // Chooses the system's language and loads its bank; later calls change nothing.
    void FirstInit();
    // The same for a given language, which must have a bank.
    void FirstInit(LanguageType language);
    bool IsInit() const { return m_isInit; }

    // The language stays for the life of the application: the language button only
    // makes the labels read their texts and fonts again.
    void SwitchToNextLanguage() {}

    int GetLanguageType() const { return m_languageId; }
    // The font name of the chosen language (a name of content/Fonts).
    const std::string& GetFontName() const { return Config.FontFor(static_cast<LanguageType>(m_languageId)); }
    const LocalizationDataElement& CurTextBank() const { return m_curTextBank; }

    LocalizationConfig Config;

private:
    bool m_isInit = false;
    int m_languageId = static_cast<int>(LanguageType::English);
    LocalizationDataElementConfig m_bank;
    LocalizationDataElement m_curTextBank;
};
