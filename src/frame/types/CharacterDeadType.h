// Why a character leaves the queue. The names (GlobalStringConst::DeadType) are the
// death reason of the character-death analytics event.
#pragma once

enum class CharacterDeadType {
    ColliderRock,
    ColliderCrab,
    ColliderChomper,
    ColliderBull,
    ColliderMammoth,
    ColliderShark,
    ColliderSkeleton,
    ColliderMagma,
    ColliderMeteor,
    DropSea,
    DropWater,
    Save,
    Squeeze,
};
