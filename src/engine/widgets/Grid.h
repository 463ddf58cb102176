// Lays out the active children of an object in cells, in child order, line by line;
// inactive children take no cell. On list contents (often under a scroll view); screens
// call Reposition after showing or hiding rows, and it lays out once when it starts.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class FieldReader;

// Horizontal fills each row left to right, then the next row below; Vertical fills each
// column top to bottom, then the next column to the right.
enum class GridArrangement { Horizontal, Vertical };

class Grid final : public Behaviour {
public:
    float CellWidth = 200.0f;
    float CellHeight = 200.0f;
    GridArrangement Arrangement = GridArrangement::Horizontal;
    // Cells per line; 0 puts every child on one line.
    int MaxPerLine = 0;

    // The first cell is at the object's origin; a child keeps its own z.
    void Reposition();

    // "CellWidth", "CellHeight", "Arrangement": "Horizontal" or "Vertical", "MaxPerLine".
    void Load(const FieldReader& fields);
    void Start() override { Reposition(); }
};

} // namespace engine
