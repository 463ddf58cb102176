// Fills the run screens' view from the run's states, the characters found and the queue's
// head on the screen. The boot sets it as the view's source; the screens read it every frame
// they show.
#pragma once

struct RunScreenView;

void FillRunScreenView(RunScreenView& view);
