/*
 * Reads the device's locale list through SDL, joins each entry into a tag such as "zh-TW", and
 * picks the language from the first tag alone. The picking uses no SDL, so it works on any list of
 * tags. Tags are split into lowercase pieces first, so letter case and the choice of "-" or "_"
 * make no difference.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Starts with one empty tag so that back() is valid at once: "zh_Hans_CN" gives "zh", "hans",
// "cn".
std::vector<std::string> Subtags(std::string_view locale) {
    std::vector<std::string> tags(1);
    for (const char c : locale) {
        if (c == '-' || c == '_') {
            tags.emplace_back();
        } else {
            tags.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return tags;
}

bool HasAny(const std::vector<std::string>& tags, std::span<const std::string_view> wanted) {
    // Skips the language itself; Subtags returns at least one entry, so begin() + 1 stays in
    // range.
    return std::any_of(tags.begin() + 1, tags.end(), [&](const std::string& tag) {
        return std::find(wanted.begin(), wanted.end(), tag) != wanted.end();
    });
}

} // namespace

Language LanguageOfLocales(std::span<const std::string> locales) {
    if (locales.empty()) {
        return Language::English;
    }
    const std::vector<std::string> tags = Subtags(locales.front());
    if (tags.front() != "zh") {
        return Language::English;
    }
    // A script subtag decides before a region one: "zh-Hant-CN" is traditional.
    static constexpr std::array<std::string_view, 1> Traditional{"hant"};
    static constexpr std::array<std::string_view, 1> Simplified{"hans"};
    static constexpr std::array<std::string_view, 3> TraditionalRegions{"tw", "hk", "mo"};
    if (HasAny(tags, Traditional)) {
        return Language::ChineseTraditional;
    }
    if (HasAny(tags, Simplified)) {
        return Language::ChineseSimplified;
    }
    // With no script subtag the region decides, and a bare "zh" is simplified.
    return HasAny(tags, TraditionalRegions) ? Language::ChineseTraditional : Language::ChineseSimplified;
}

Language SystemLanguage() {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    std::vector<std::string> locales;
    // SDL ends its list with an entry whose language is null.
    for (const SDL_Locale* locale = preferred; locale && locale->language; ++locale) {
        std::string tag = locale->language;
        if (locale->country) {
            tag += std::string("-") + locale->country;
        }
        locales.push_back(std::move(tag));
    }
    SDL_free(preferred);
    return LanguageOfLocales(locales);
}

} // namespace engine
