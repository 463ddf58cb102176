/*
 * Each Append overload turns its number into characters in m_parser, then appends exactly the used
 * part to StringBase in one call. Integers go through AppendInteger, which writes digits from a
 * magnitude; floats are first split into integer and fraction text and go through AppendDigitText.
 * Both put a minus sign in slot 0 and shift the digits by one, so the sign uses up capacity.
 */
#include "frame/SpeedString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Zero counts as one digit, so 0 is written as "0" and not as empty text.
int DigitCount(std::uint64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

SpeedString::SpeedString(int capacity) : m_capacity(capacity) {
    if (capacity < 1) {
        throw std::invalid_argument("SpeedString capacity must be at least 1");
    }
    // The buffer gets its full size here and is indexed directly later, so the writers must keep
    // sign and digits within m_capacity.
    m_parser.resize(static_cast<std::size_t>(capacity));
}

void SpeedString::Append(int value) {
    Append(static_cast<std::int64_t>(value));
}

void SpeedString::Append(std::int64_t value) {
    // The magnitude is taken as unsigned, so the most negative value is formatted too.
    const bool negative = value < 0;
    // Subtracting in unsigned arithmetic wraps around without signed overflow: -5 becomes 2^64 -
    // 5, and 0 minus that is 5.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    AppendInteger(negative, magnitude);
}

void SpeedString::AppendInteger(bool negative, std::uint64_t magnitude) {
    const int start = negative ? 1 : 0;
    if (negative) {
        m_parser[0] = '-';
    }
    const int written = std::min(DigitCount(magnitude), m_capacity - start);
    // Digits come out lowest first, so the slots are filled from right to left. With capacity 3,
    // -1234 has room for two digits after the sign and gives "-34".
    for (int i = start + written - 1; i >= start; --i) {
        m_parser[static_cast<std::size_t>(i)] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    StringBase.append(m_parser.data(), static_cast<std::size_t>(start + written));
}

void SpeedString::Append(float value) {
    // Negative zero is written without a sign, while -0.5 keeps it.
    const bool negative = std::signbit(value) && value != 0.0f;
    const float magnitude = std::fabs(value);
    // The integer part exactly, and the fraction from the shortest text that reads back
    // as the same float, so that 2.3 gives "2.3" and not "2.29".
    std::array<char, 64> integer{};
    std::array<char, 64> shortest{};
    // Truncating first matters because a precision of 0 rounds: 2.7 would otherwise give "3" here.
    const auto integerEnd =
        std::to_chars(integer.data(), integer.data() + integer.size(),
                      static_cast<double>(std::trunc(magnitude)), std::chars_format::fixed, 0);
    const auto shortestEnd = std::to_chars(shortest.data(), shortest.data() + shortest.size(), magnitude,
                                           std::chars_format::fixed);
    const std::string_view integerDigits(integer.data(),
                                         static_cast<std::size_t>(integerEnd.ptr - integer.data()));
    const std::string_view shortestText(shortest.data(),
                                        static_cast<std::size_t>(shortestEnd.ptr - shortest.data()));
    const std::size_t point = shortestText.find('.');
    // A whole number has no point in its shortest text, so 5 is written as "5.0" when there is
    // room.
    const std::string_view fractionDigits =
        point == std::string_view::npos ? std::string_view("0") : shortestText.substr(point + 1);
    AppendDigitText(negative, integerDigits, fractionDigits);
}

void SpeedString::AppendDigitText(bool negative, std::string_view integerDigits,
                                  std::string_view fractionDigits) {
    const int start = negative ? 1 : 0;
    if (negative) {
        m_parser[0] = '-';
    }
    const int room = m_capacity - start;
    const int integerCount = static_cast<int>(integerDigits.size());
    // Too long an integer part keeps its lowest-order digits, as integers do.
    const int integerWritten = std::min(integerCount, room);
    std::copy(integerDigits.end() - integerWritten, integerDigits.end(), m_parser.begin() + start);
    int used = start + integerWritten;
    // One place is set aside for the point. With capacity 4, 12.75 leaves one fraction digit and
    // gives "12.7"; with capacity 3 it gives "12".
    const int fractionRoom = room - integerWritten - 1;
    if (fractionRoom > 0) {
        const int fractionWritten = std::min(static_cast<int>(fractionDigits.size()), fractionRoom);
        m_parser[static_cast<std::size_t>(used)] = '.';
        std::copy(fractionDigits.begin(), fractionDigits.begin() + fractionWritten,
                  m_parser.begin() + used + 1);
        used += 1 + fractionWritten;
    }
    StringBase.append(m_parser.data(), static_cast<std::size_t>(used));
}
