// The pause button of the run display (child 0 of the game layer): shown by the game layer
// while the run plays; the button itself posts the pause.
#pragma once

#include "ui/UguiPanel.h"

class GamePauseButtonPanel final : public UguiPanel {};
