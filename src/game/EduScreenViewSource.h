// Fills the hub screens' view from the hub driver: its finished loading and the start
// character's screen position. The boot sets it as the view's source; outside the hub it
// reads as a hub not loaded.
#pragma once

struct EduScreenView;

void FillEduScreenView(EduScreenView& view);
