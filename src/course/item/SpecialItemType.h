// The two variants of the special item, by the index of their child: a bullet or a bomb.
#pragma once

enum class SpecialItemType { Bullet, Bomb };
