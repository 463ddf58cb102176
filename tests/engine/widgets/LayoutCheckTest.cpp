// Layout checks: a layout file built into objects passes when every looked-up child is
// there (by name, by index, inactive ones too) and fails naming the file and every
// missing path when one is not.
#include "engine/widgets/LayoutCheck.h"

#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"

namespace {

// Every test starts from this tree: child 0 is Top, holding CoinLabel and the inactive GemLabel,
// and child 1 is Bottom, holding StartButton. The index paths in the tests count from this order,
// so reordering the JSON changes what they find.
class LayoutCheckTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Layouts/Hub.json", R"({"Name": "Hub", "Children": [
            {"Name": "Top", "Children": [{"Name": "CoinLabel"}, {"Name": "GemLabel", "Active": false}]},
            {"Name": "Bottom", "Children": [{"Name": "StartButton"}]}]})");
        Hub = engine::SceneBuilder::Instantiate(World(), Engine().GetResources(), "Layouts/Hub");
    }
    engine::GameObject* Hub = nullptr;
};

TEST_F(LayoutCheckTest, FindsChildrenByNameAndByIndex) {
    EXPECT_EQ(engine::LayoutCheck::Find(*Hub, "Top/CoinLabel"), Hub->FindChild("Top/CoinLabel"));
    // Indices count from zero: #1 is Bottom, the second child, and #0 below it is StartButton.
    EXPECT_EQ(engine::LayoutCheck::Find(*Hub, "#1/#0"), Hub->FindChild("Bottom/StartButton"));
    EXPECT_EQ(engine::LayoutCheck::Find(*Hub, "#0/GemLabel")->Name(), "GemLabel");
    // The root has two children, so #2 is one past the end. That and an index that is no number
    // both give null, not an error.
    EXPECT_EQ(engine::LayoutCheck::Find(*Hub, "#2"), nullptr);
    EXPECT_EQ(engine::LayoutCheck::Find(*Hub, "#x"), nullptr);
    EXPECT_EQ(engine::LayoutCheck::Find(*Hub, "Top/StartButton"), nullptr) << "only under the named parent";
    // Steps by name and by index mix freely, and "#0/#1" reaches the inactive GemLabel again.
    EXPECT_NO_THROW(engine::LayoutCheck::Require(
        *Hub, "content/Layouts/Hub.json", {"Top/CoinLabel", "Top/GemLabel", "#1/StartButton", "#0/#1"}));
    EXPECT_EQ(&engine::LayoutCheck::Get(*Hub, "content/Layouts/Hub.json", "Bottom"),
              Hub->FindChild("Bottom"));
}

TEST_F(LayoutCheckTest, AMissingChildFailsNamingTheFileAndEveryMissingPath) {
    try {
        engine::LayoutCheck::Require(
            *Hub, "content/Layouts/Hub.json",
            {"Top/CoinLabel", "Top/ScoreLabel", "Bottom/StartButton", "#3", "Middle/Icon"});
        // Reached only if Require returns normally, which would otherwise let the test pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        // Paths found are left out, and the rest keep the order asked for, prefixed with the
        // root's name.
        EXPECT_EQ(message, "content/Layouts/Hub.json: the layout lacks 'Hub/Top/ScoreLabel', 'Hub/#3', "
                           "'Hub/Middle/Icon'");
    }
    EXPECT_THROW(engine::LayoutCheck::Get(*Hub, "content/Layouts/Hub.json", "Top/#5"), engine::ContentError);
}

} // namespace
