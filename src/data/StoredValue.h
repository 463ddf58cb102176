// The value encodings every record shares: booleans as 1 or 0 (read true above 0),
// points in time and day numbers as decimal 64-bit text, integer lists joined by ",",
// bit sets packed into 32-bit words. A stored value that does not parse reads as the
// caller's default and writes one log line naming the key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace StoredValue {

bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);

std::int64_t GetTicks(std::string_view key, std::int64_t defaultValue);
void SetTicks(std::string_view key, std::int64_t ticks);

// The stored list, or the default when absent or damaged. Empty parts (an empty list is
// stored as "") are skipped.
std::vector<int> GetIntList(std::string_view key, const std::vector<int>& defaultValue);
void SetIntList(std::string_view key, std::span<const int> values);

// Bit j of word i stands for item 32 i + j; items outside the words read false and are
// not written.
bool GetBit(std::span<const std::int32_t> words, int item);
void SetBit(std::span<std::int32_t> words, int item, bool value);

} // namespace StoredValue
