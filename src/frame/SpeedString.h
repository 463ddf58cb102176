// A small text builder that appends numbers digit by digit through its own fixed buffer,
// without the general number formatting. Data records build their stored strings with it
// and dynamic labels their texts; once its text has grown, appending allocates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SpeedString {
public:
    // `capacity` (at least 1) bounds the characters of one appended number, sign included.
    explicit SpeedString(int capacity);

    // Empties the text; the storage it has grown stays for the next text.
    void Clear() { StringBase.clear(); }
    void Append(std::string_view value) { StringBase.append(value); }
    // The decimal digits; when the capacity is too small the lowest-order digits are kept.
    void Append(int value);
    void Append(std::int64_t value);
    // The integer part, a point and the fraction truncated to the digits that still fit;
    // an integer part that leaves no room for a fraction digit is written alone.
    void Append(float value);
    const std::string& GetString() const { return StringBase; }

    std::string StringBase;

private:
    void AppendInteger(bool negative, std::uint64_t magnitude);
    void AppendDigitText(bool negative, std::string_view integerDigits, std::string_view fractionDigits);

    std::vector<char> m_parser;
    int m_capacity;
};
