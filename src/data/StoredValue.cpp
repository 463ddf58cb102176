/*
 * Turns typed values into the integers and strings that SecurityPlayerPrefs holds, and back. The
 * ranged and text reads follow one path: find the key, return the default quietly when it is
 * absent, then parse and check the value, and log before falling back when it is damaged. The bit
 * functions touch no store; they work on words the caller holds.
 */
#include "data/StoredValue.h"

#include "data/SecurityPlayerPrefs.h"
#include "engine/platform/Log.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace StoredValue {
namespace {

// Accepts text only when from_chars consumes all of it: "12" parses, while "12a", " 12", "+12" and
// a number too large for T give no value.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void LogDamaged(std::string_view key, std::string_view text) {
    constexpr std::size_t ShownLength = 64;
    // A damaged text can be long, so the log shows at most its first 64 bytes.
    const std::string shown =
        text.size() > ShownLength ? std::string(text.substr(0, ShownLength)) + "..." : std::string(text);
    engine::Log::Warning("stored value of '" + std::string(key) + "' is damaged (\"" + shown +
                         "\"); using its default");
}

bool GetBool(std::string_view key, bool defaultValue) {
    return SecurityPlayerPrefs::GetInt(key, defaultValue ? 1 : 0) > 0;
}

void SetBool(std::string_view key, bool value) {
    SecurityPlayerPrefs::SetInt(key, value ? 1 : 0);
}

int GetInt(std::string_view key, int defaultValue, int min, int max) {
    // The optional keeps an absent key, which stays quiet, apart from a stored value out of range,
    // which is logged.
    const std::optional<int> value = SecurityPlayerPrefs::FindInt(key);
    if (!value) {
        return defaultValue;
    }
    if (*value >= min && *value <= max) {
        return *value;
    }
    LogDamaged(key, std::to_string(*value));
    return defaultValue;
}

std::int64_t GetTicks(std::string_view key, std::int64_t defaultValue) {
    // With the full 64-bit range every parsed value passes the bounds check, so only unreadable
    // text counts as damaged.
    return GetTicks(key, defaultValue, std::numeric_limits<std::int64_t>::min(),
                    std::numeric_limits<std::int64_t>::max());
}

std::int64_t GetTicks(std::string_view key, std::int64_t defaultValue, std::int64_t min, std::int64_t max) {
    const std::optional<std::string> text = SecurityPlayerPrefs::FindString(key);
    if (!text) {
        return defaultValue;
    }
    const std::optional<std::int64_t> ticks = ParseWhole<std::int64_t>(*text);
    if (ticks && *ticks >= min && *ticks <= max) {
        return *ticks;
    }
    LogDamaged(key, *text);
    return defaultValue;
}

void SetTicks(std::string_view key, std::int64_t ticks) {
    // Stored as text because tick counts such as LatestTicks do not fit an int.
    SecurityPlayerPrefs::SetString(key, std::to_string(ticks));
}

std::vector<int> GetIntList(std::string_view key, const std::vector<int>& defaultValue) {
    const std::optional<std::string> text = SecurityPlayerPrefs::FindString(key);
    if (!text) {
        return defaultValue;
    }
    std::vector<int> values;
    // An empty list must return before the loop, where ParseWhole would reject the empty piece as
    // damaged.
    if (text->empty()) {
        return values;
    }
    // Each pass reads the piece up to the next comma: "7,-3" gives 7 from position 0, then -3 from
    // position 2, where no comma is left and the list returns.
    for (std::size_t start = 0;;) {
        const std::size_t comma = text->find(',', start);
        // On the last piece comma is npos, and npos minus start is at least the remaining length,
        // so substr runs to the end.
        const std::optional<int> value =
            ParseWhole<int>(std::string_view(*text).substr(start, comma - start));
        if (!value) {
            LogDamaged(key, *text);
            return defaultValue;
        }
        values.push_back(*value);
        if (comma == std::string::npos) {
            return values;
        }
        start = comma + 1;
    }
}

void SetIntList(std::string_view key, std::span<const int> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(values[i]);
    }
    SecurityPlayerPrefs::SetString(key, text);
}

bool GetBit(std::span<const std::int32_t> words, int item) {
    // The sign is tested first because -5 / 32 truncates to 0 and would pass as word 0.
    if (item < 0 || static_cast<std::size_t>(item / 32) >= words.size()) {
        return false;
    }
    return (static_cast<std::uint32_t>(words[static_cast<std::size_t>(item / 32)]) >> (item % 32)) & 1u;
}

void SetBit(std::span<std::int32_t> words, int item, bool value) {
    if (item < 0 || static_cast<std::size_t>(item / 32) >= words.size()) {
        return;
    }
    // The work is done unsigned so that bit 31, the sign bit of the stored word, is handled like
    // the others. Item 37 is bit 5 of word 1.
    auto word = static_cast<std::uint32_t>(words[static_cast<std::size_t>(item / 32)]);
    const std::uint32_t mask = 1u << (item % 32);
    word = value ? (word | mask) : (word & ~mask);
    words[static_cast<std::size_t>(item / 32)] = static_cast<std::int32_t>(word);
}

} // namespace StoredValue
