// How a character of a type vanishes when it dies: in a puff of dust or in sparks.
// The character configuration sets it per type; the run's character death reads it.
#pragma once

enum class DeadEffectType { DinoDeadEffect, ElectronicDeadEffect };
