// Where a label may end a line in text without spaces: between two CJK characters, but
// never before closing punctuation (。，、！？」）…) nor after opening punctuation (「（《…),
// and at the end of a clause (after ，。：；！？、) in preference when the line is full
// enough. The label's wrapper asks it; the screenshot tests check shipped lines with it.
#pragma once

namespace engine {

// Scripts written without spaces, where a line may break between two characters.
bool IsCjk(char32_t c);
// Punctuation that closes a clause or a bracket and so never starts a line.
bool IsClosingPunctuation(char32_t c);
// Punctuation that opens a bracket or quote and so never ends a line.
bool IsOpeningPunctuation(char32_t c);
// A clause ends after it (full-width comma, stop, colon...): the best place to break a line.
bool EndsClause(char32_t c);
// A line may end between `before` and `after` without a space.
bool MayBreakBetween(char32_t before, char32_t after);

} // namespace engine
