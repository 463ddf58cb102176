// The three items a run can place on its track (gold box, big box, UFO), the count, and
// the value for no item. The item roll of the balance, the run's item state and the item
// boxes of the track share it.
#pragma once

enum class ItemType { GoldBox, BigBox, Ufo, ItemTypeCount, NoItem };
