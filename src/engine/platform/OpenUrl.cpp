/*
 * Checks an address's scheme and characters before handing it to the running engine's device,
 * whose answer becomes the result; an empty address is refused silently, other refusals are
 * logged.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because std::equal reads prefix.size() characters of the text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsWebAddress(std::string_view url) {
    static constexpr std::array<std::string_view, 2> Schemes{"http://", "https://"};
    const auto scheme = std::find_if(Schemes.begin(), Schemes.end(),
                                     [&](std::string_view s) { return StartsWithIgnoringCase(url, s); });
    if (scheme == Schemes.end() || url.size() == scheme->size()) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Spaces, control characters and DEL are refused anywhere in the address; bytes from 0x80
        // up pass.
        return u <= ' ' || u == 0x7f;
    });
}

} // namespace

bool OpenURL(std::string_view url) {
    if (url.empty()) {
        return false;
    }
    if (!IsWebAddress(url)) {
        Log::Warning("not opening '" + std::string(url) + "': only http and https addresses open");
        return false;
    }
    return Engine::Current().Device().OpenUrl(std::string(url));
}

} // namespace engine
