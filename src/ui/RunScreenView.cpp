/*
 * Keeps one view per game context and lets the source overwrite it in place on each call, so a
 * reference kept from earlier changes with it.
 */
#include "ui/RunScreenView.h"

#include "frame/context/GameContext.h"

namespace {

struct RunScreenViewHook {
    RunScreenView::Source Source = nullptr;
    RunScreenView View;
};

} // namespace

void RunScreenView::SetSource(Source source) {
    GameContext::Current().Get<RunScreenViewHook>().Source = source;
}

const RunScreenView& RunScreenView::Current() {
    RunScreenViewHook& hook = GameContext::Current().Get<RunScreenViewHook>();
    if (hook.Source) {
        hook.Source(hook.View);
    }
    return hook.View;
}
