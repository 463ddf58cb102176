/*
 * Reads the bank paths and font names, refuses lists too short for the positions used later, and
 * picks a language's font by position.
 */
#include "services/LocalizationConfig.h"

#include "engine/assets/FieldReader.h"

void LocalizationConfig::Load(const engine::FieldReader& fields) {
    TextBankPathArray = fields.Get<std::vector<std::string>>("TextBankPathArray");
    if (TextBankPathArray.size() < 3) {
        fields.Fail("TextBankPathArray", "must name the English, simplified and traditional Chinese banks");
    }
    FontArray = fields.Get<std::vector<std::string>>("FontArray");
    if (FontArray.size() < 2) {
        fields.Fail("FontArray", "must name the default font and the second font");
    }
}

const std::string& LocalizationConfig::FontFor(LanguageType language) const {
    const bool second = language == LanguageType::TraditionalChinese || language == LanguageType::Russian ||
                        language == LanguageType::Japanese;
    // Before Load the list is empty, so at() throws instead of giving a bad reference.
    return FontArray.at(second ? 1 : 0);
}
