/*
 * Keeps the source function and one view in the current game context. Each read lets the source
 * update that same view in place before returning it.
 */
#include "ui/EduScreenView.h"

#include "frame/context/GameContext.h"

namespace {

struct EduScreenViewHook {
    EduScreenView::Source Source = nullptr;
    EduScreenView View;
};

} // namespace

void EduScreenView::SetSource(Source source) {
    GameContext::Current().Get<EduScreenViewHook>().Source = source;
}

const EduScreenView& EduScreenView::Current() {
    EduScreenViewHook& hook = GameContext::Current().Get<EduScreenViewHook>();
    if (hook.Source) {
        hook.Source(hook.View);
    }
    return hook.View;
}
