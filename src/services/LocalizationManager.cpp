/*
 * Picks a language, loads its bank into m_bank and points m_curTextBank at it. The public
 * FirstInit without arguments only finds the system's language and hands it to the other one,
 * which does the work once.
 */
#include "services/LocalizationManager.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "frame/context/GameContext.h"

namespace {

LanguageType LanguageOf(engine::Language language) {
    switch (language) {
    case engine::Language::ChineseSimplified:
        return LanguageType::SimpleChinese;
    case engine::Language::ChineseTraditional:
        return LanguageType::TraditionalChinese;
    case engine::Language::English:
        // English leaves the switch and shares the return below with any value not listed.
        break;
    }
    return LanguageType::English;
}

} // namespace

LanguageType LocalizationManager::LanguageOfLocales(std::span<const std::string> locales) {
    return LanguageOf(engine::LanguageOfLocales(locales));
}

void LocalizationManager::Load(const engine::FieldReader& fields) {
    Config.Load(fields.Child("Config"));
}

void LocalizationManager::FirstInit() {
    FirstInit(LanguageOf(engine::SystemLanguage()));
}

void LocalizationManager::FirstInit(LanguageType language) {
    if (m_isInit) {
        return;
    }
    const auto id = static_cast<std::size_t>(language);
    // The language id is the index into the paths, so a bank's place in the list decides its
    // language.
    if (id >= Config.TextBankPathArray.size()) {
        throw engine::ContentError("LocalizationManager: TextBankPathArray has no bank for language " +
                                   std::to_string(id));
    }
    const std::string& path = Config.TextBankPathArray[id];
    m_bank.Load(engine::FieldReader(GameContext::Current().Engine().GetResources().LoadJson(path),
                                    engine::Resources::DisplayName(path)));
    m_bank.Init();
    m_languageId = static_cast<int>(language);
    // Views m_bank's arrays, so it must come after Load, which replaces them.
    m_curTextBank = LocalizationDataElement(m_bank);
    // Set last: if loading throws, the manager stays uninitialised and a later call tries again.
    m_isInit = true;
}
