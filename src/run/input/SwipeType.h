// Whether a swipe is under way; kept in InputState for the drag-to-steer input.
#pragma once

enum class SwipeType { Move, Stop };
