// The value encodings every record shares: booleans as 1 or 0 (read true above 0),
// points in time and day numbers as decimal 64-bit text, integer lists joined by ",",
// bit sets packed into 32-bit words. A stored value that does not parse, or lies outside
// the range the caller gives, reads as the caller's default and writes one log line
// naming the key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace StoredValue {

// The last tick of the year 9999: no clock shows a later point in time.
inline constexpr std::int64_t LatestTicks = 3'155'378'975'999'999'999;

// Writes the one log line of a damaged stored value; the caller reads its default.
void LogDamaged(std::string_view key, std::string_view text);

bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);

// The stored integer, or the default when absent or outside min to max.
int GetInt(std::string_view key, int defaultValue, int min, int max);

std::int64_t GetTicks(std::string_view key, std::int64_t defaultValue);
// The same, with a stored value outside min to max read as damaged.
std::int64_t GetTicks(std::string_view key, std::int64_t defaultValue, std::int64_t min, std::int64_t max);
void SetTicks(std::string_view key, std::int64_t ticks);

// The stored list, or the default when absent or damaged. An empty list is stored as "";
// any other text must be integers joined by "," (",," or a trailing "," is damaged).
std::vector<int> GetIntList(std::string_view key, const std::vector<int>& defaultValue);
void SetIntList(std::string_view key, std::span<const int> values);

// Bit j of word i stands for item 32 i + j; items outside the words read false and are
// not written.
bool GetBit(std::span<const std::int32_t> words, int item);
void SetBit(std::span<std::int32_t> words, int item, bool value);

} // namespace StoredValue
