// The language the player's device is set to, narrowed to the ones the game ships:
// simplified Chinese, traditional Chinese, otherwise English. The localisation code
// calls SystemLanguage(); LanguageOfLocales is the rule on its own.
#pragma once

#include <span>
#include <string>

namespace engine {

enum class Language { English, ChineseSimplified, ChineseTraditional };

// The language of the first preferred locale ("zh-TW", "zh_Hans_CN", "en-US", ...).
Language LanguageOfLocales(std::span<const std::string> locales);
// The device's preferred locales through SDL; English when it reports none.
Language SystemLanguage();

} // namespace engine
