// What a box item holds: gold or an egg (the index of its child), and the count.
#pragma once

enum class BoxItemType { Gold, Egg, ItemTypeCount };
