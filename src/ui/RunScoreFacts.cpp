/*
 * Keeps one replaceable source function in the current game context and calls it anew on each
 * read, so no facts are stored here.
 */
#include "ui/RunScoreFacts.h"

#include "frame/context/GameContext.h"

namespace {

struct RunScoreHook {
    RunScoreFacts::Source Source = nullptr;
};

} // namespace

void RunScoreFacts::SetSource(Source source) {
    GameContext::Current().Get<RunScoreHook>().Source = source;
}

RunScoreFacts RunScoreFacts::Read() {
    const RunScoreFacts::Source source = GameContext::Current().Get<RunScoreHook>().Source;
    return source ? source() : RunScoreFacts{};
}
