// Grids: cells in child order, line by line in either arrangement, inactive children
// skipped, laid out when the grid starts and again on Reposition.
#include "engine/widgets/Grid.h"

#include "UiInputFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/SceneBuilder.h"

#include <ostream>

namespace {

// Instantiates lists from layout files and compares where the grid put their children with a table
// of expected cells. Cells are 100 wide and 50 high, start at the origin and run right and down,
// so a second row has y = -50. Five children are written with the second inactive, which leaves
// four to place in child order. The first layout comes with the step after instantiation, and a
// later one comes from calling Reposition directly. A separate test checks the error for an
// arrangement the grid does not know.
struct GridCase {
    const char* Arrangement;
    // Columns for Horizontal, rows for Vertical; 0 means one line without a limit.
    int MaxPerLine;
    // Where the four active children (of five; child 1 is inactive) land.
    std::vector<glm::vec2> Cells;
    friend void PrintTo(const GridCase& c, std::ostream* os) {
        *os << c.Arrangement << " max " << c.MaxPerLine;
    }
};

class GridLayout : public uitest::UiInputTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, LaysOutActiveChildrenInOrderAndSkipsInactiveOnes) {
    const GridCase& c = GetParam();
    // R0 and R1 start away from any cell, so R0 at (0, 0) proves it was moved, and R1 still at (9,
    // 9) proves it was not.
    WriteContent("Layouts/List.json", R"({"Name": "List", "Components": [{"Type": "Grid", "CellWidth": 100,
        "CellHeight": 50, "Arrangement": ")" +
                                          std::string(c.Arrangement) + R"(", "MaxPerLine": )" +
                                          std::to_string(c.MaxPerLine) + R"(}],
        "Children": [{"Name": "R0", "Transform": {"Position": [7, 7, 3]}}, {"Name": "R1", "Active": false,
        "Transform": {"Position": [9, 9, 0]}}, {"Name": "R2"}, {"Name": "R3"}, {"Name": "R4"}]})");
    engine::GameObject* list = engine::SceneBuilder::Instantiate(World(), Engine().GetResources(),
                                                                 "Layouts/List", &Root()->GetTransform());
    Step();

    const std::vector<const char*> active{"R0", "R2", "R3", "R4"};
    for (std::size_t i = 0; i < active.size(); ++i) {
        const glm::vec3 at = list->FindChild(active[i])->GetTransform().LocalPosition();
        // Exact comparison works here because the cell positions are small whole numbers, which a
        // float holds without rounding.
        EXPECT_EQ(glm::vec2(at), c.Cells[i]) << active[i];
    }
    EXPECT_EQ(list->FindChild("R0")->GetTransform().LocalPosition().z, 3.0f) << "z is the child's own";
    EXPECT_EQ(list->FindChild("R1")->GetTransform().LocalPosition(), glm::vec3(9, 9, 0))
        << "inactive: untouched";

    // Hiding a row and repositioning closes the gap.
    list->FindChild("R2")->SetActive(false);
    // No step follows, so Reposition has to place the children before it returns. With Horizontal
    // and 2 per line, R3 moves from (0, -50) to (100, 0).
    list->GetComponent<engine::Grid>()->Reposition();
    EXPECT_EQ(glm::vec2(list->FindChild("R3")->GetTransform().LocalPosition()), c.Cells[1]);
}

// The fourth child has index 3. Horizontal with 2 per line puts it in column 3 % 2 = 1 and row 3 /
// 2 = 1, at (100, -50); with 3 per line it wraps to column 0, row 1, at (0, -50). Vertical swaps
// the roles of column and row.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, GridLayout,
    ::testing::Values(GridCase{"Horizontal", 2, {{0, 0}, {100, 0}, {0, -50}, {100, -50}}},
                      GridCase{"Vertical", 2, {{0, 0}, {0, -50}, {100, 0}, {100, -50}}},
                      GridCase{"Horizontal", 0, {{0, 0}, {100, 0}, {200, 0}, {300, 0}}},
                      GridCase{"Vertical", 0, {{0, 0}, {0, -50}, {0, -100}, {0, -150}}},
                      GridCase{"Horizontal", 3, {{0, 0}, {100, 0}, {200, 0}, {0, -50}}}));

using GridContent = uitest::UiInputTest;

TEST_F(GridContent, GridRejectsAnUnknownArrangementNamingTheFile) {
    WriteContent("Layouts/Bad.json",
                 R"({"Name": "List", "Components": [{"Type": "Grid", "Arrangement": "Diagonal"}]})");
    // Caught by hand because the message is examined too. It has to carry both the file and the
    // field; an exception of another type leaves this block and fails the test.
    try {
        engine::SceneBuilder::Instantiate(World(), Engine().GetResources(), "Layouts/Bad");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Layouts/Bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Arrangement"), std::string::npos) << e.what();
    }
}

} // namespace
