// The model prefab of one character type, in the child order the run reads: 0 the catch
// box, 1 the body (view, blob shadow, trails, the dizzy arrow of type 5), 2 the shield
// icons. The writer in main.cpp stores one per type where the game loads it.
#pragma once

#include "models/Node.h"

namespace models {

inline constexpr int ArrowType = 5;
// The type whose small trail hangs under its shadow instead of the trails holder.
inline constexpr int ShadowTrailType = 28;
inline constexpr int ShieldIconCount = 3;

json BuildCharacterModel(int typeId);
// The hub's model of the type (where the hub loads "Prefab/EduCharacter/Car/car_<padded
// type id>"): the body (the hub's light view and shadow, with the animator of
// EduCharacterController) and the selection marker's anchors "select" and "select_quan".
json BuildEduCharacterModel(int typeId);

// Where the hub models' body animator is written.
inline constexpr const char* EduCharacterController = "Animators/EduCharacter/Body";
// The body's clips: idle ("state" 0), run ("state" 1) and the selected hop ("trigger"), whose
// state clears "trigger" when it starts.
json BuildEduCharacterController();

} // namespace models
