// What the course reads of the player's progress when it chooses and places groups: whether
// the tutorial is finished and the rank of the island the run shows. The layer choosers
// and the group instances call these; missing records read as a fresh player on rank 0.
#pragma once

namespace LevelProgress {

bool HasFinishTutorial();
int CurThemeRank();

} // namespace LevelProgress
