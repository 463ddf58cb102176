/*
 * Places the active children of an object on a grid by counting them and turning each count into a
 * column and a row. Load replaces the public settings a layout names, and Reposition reads them
 * afresh on each call, so a changed setting shows only after the next call.
 */
#include "engine/widgets/Grid.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <array>
#include <string_view>

namespace engine {

void Grid::Reposition() {
    int cell = 0;
    for (Transform* child : GetTransform()->Children()) {
        if (!child->GetGameObject()->ActiveSelf()) {
            continue;
        }
        const int along = MaxPerLine > 0 ? cell % MaxPerLine : cell;
        const int line = MaxPerLine > 0 ? cell / MaxPerLine : 0;
        const bool rows = Arrangement == GridArrangement::Horizontal;
        const float x = static_cast<float>(rows ? along : line) * CellWidth;
        const float y = -static_cast<float>(rows ? line : along) * CellHeight;
        child->SetLocalPosition({x, y, child->LocalPosition().z});
        ++cell;
    }
}

void Grid::Load(const FieldReader& fields) {
    static constexpr std::array<std::string_view, 2> Arrangements{"Horizontal", "Vertical"};
    CellWidth = fields.GetOr("CellWidth", CellWidth);
    CellHeight = fields.GetOr("CellHeight", CellHeight);
    if (fields.Has("Arrangement")) {
        Arrangement = static_cast<GridArrangement>(fields.GetEnum("Arrangement", Arrangements));
    }
    MaxPerLine = fields.GetOr("MaxPerLine", MaxPerLine);
    if (MaxPerLine < 0) {
        fields.Fail("MaxPerLine", "must be 0 or more");
    }
}

} // namespace engine
