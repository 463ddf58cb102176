// The localization manager's configuration from the start-up scene: the asset path of
// each language's text bank, indexed by language id, and the screen fonts by name.
#pragma once

#include "frame/types/LanguageType.h"

#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct LocalizationConfig {
    // At least English, simplified and traditional Chinese.
    std::vector<std::string> TextBankPathArray;
    // Index 0 is the default font, index 1 the font of traditional Chinese, Russian and Japanese.
    std::vector<std::string> FontArray;

    // Too few banks or fonts stop start-up with a ContentError.
    void Load(const engine::FieldReader& fields);
    const std::string& FontFor(LanguageType language) const;
};
