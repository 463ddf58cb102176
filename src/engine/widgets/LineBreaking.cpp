/*
 * Decides where a line may break in text without spaces, by looking at two neighbouring
 * characters. The sets of punctuation and the IsCjk ranges feed MayBreakBetween, while Label uses
 * the closing and clause tests on their own to choose among breaks.
 */
#include "engine/widgets/LineBreaking.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<char32_t, 30> Closing{
    U'。', U'，', U'、', U'！', U'？', U'：', U'；', U'」', U'』', U'）', U'》', U'〉', U'】', U'〕', U'］',
    U'｝', U'〗', U'”',  U'’',  U'…',  U'‥',  U'・', U'．', U'～', U'%',  U')',  U']',  U'}',  U'!',  U'?'};
constexpr std::array<char32_t, 16> Opening{U'「', U'『', U'（', U'《', U'〈', U'【', U'〔', U'［',
                                           U'｛', U'〖', U'“',  U'‘',  U'(',  U'[',  U'{',  U'￥'};
constexpr std::array<char32_t, 9> ClauseEnds{U'。', U'，', U'、', U'！', U'？', U'：', U'；', U'…', U'～'};

template <std::size_t N>
bool Holds(const std::array<char32_t, N>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

} // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsClosingPunctuation(char32_t c) {
    return Holds(Closing, c);
}

bool IsOpeningPunctuation(char32_t c) {
    return Holds(Opening, c);
}

bool EndsClause(char32_t c) {
    return Holds(ClauseEnds, c);
}

// Closing and opening marks are tested besides IsCjk because some, such as "”" and "…", lie
// outside its ranges. "，好" may break between the two, "好，" and "（好" may not, and neither may a
// Latin letter beside a Chinese character.
bool MayBreakBetween(char32_t before, char32_t after) {
    const bool cjk =
        (IsCjk(before) || IsClosingPunctuation(before)) && (IsCjk(after) || IsOpeningPunctuation(after));
    return cjk && !IsClosingPunctuation(after) && !IsOpeningPunctuation(before);
}

} // namespace engine
