// The game's scrolled list over the toolkit's scroll view: Goto centres an item at once and
// springs there, compares with the item the list actually shows, so a list the player
// dragged elsewhere goes back; Reset returns to item 0.
#include "ui/ScrollView.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiInputFixture.h"

namespace {

class GameScrollViewTest : public uitest::UiInputTest {
protected:
    // A horizontal list of five items 300 apart in a 600-wide clip centred at (0, 100).
    void SetUp() override {
        UiInputTest::SetUp();
        engine::GameObject* view = Object("Scroll", nullptr, {0, 100});
        auto* panel = view->AddComponent<engine::Panel>();
        panel->SetClipping(true);
        panel->SetClipRegion({0, 0}, {600, 600});
        view->AddComponent<engine::ScrollView>()->SetAxis(engine::ScrollAxis::Horizontal);
        Content = Object("Content", view);
        auto* grid = Content->AddComponent<engine::Grid>();
        grid->Arrangement = engine::GridArrangement::Horizontal;
        grid->CellWidth = 300;
        grid->CellHeight = 300;
        Centre = Content->AddComponent<engine::CenterOnChild>();
        for (int i = 0; i < 5; ++i) {
            Items.push_back(
                MakeButton("Item" + std::to_string(i), Content, {0, 0}, {280, 280})->GetGameObject());
        }
        Step();
        List = std::make_unique<ScrollView>(&view->GetTransform());
    }
    // How far an item sits from the view's centre.
    float Off(int item) {
        return glm::distance(glm::vec2(Items[static_cast<std::size_t>(item)]->GetTransform().Position()),
                             glm::vec2(0, 100));
    }

    engine::GameObject* Content = nullptr;
    engine::CenterOnChild* Centre = nullptr;
    std::vector<engine::GameObject*> Items;
    std::unique_ptr<ScrollView> List;
};

TEST_F(GameScrollViewTest, GotoCentresTheItemAtOnceAndTheListSpringsThere) {
    EXPECT_EQ(List->ItemCount(), 5);
    EXPECT_EQ(List->GetCurTargetOrder(), 0) << "no item is centred yet";
    List->Goto(3);
    EXPECT_EQ(List->CurIndex(), 3);
    EXPECT_EQ(List->GetCurTargetOrder(), 3);
    EXPECT_GT(Off(3), 1.0f);
    Step(120);
    EXPECT_NEAR(Off(3), 0.0f, 1e-3f);
}

TEST_F(GameScrollViewTest, TheSameItemTwiceScrollsOnce) {
    List->Goto(2);
    Step(120);
    List->Goto(2);
    EXPECT_FALSE(Centre->IsSpringing());
    EXPECT_NEAR(Off(2), 0.0f, 1e-3f);
}

TEST_F(GameScrollViewTest, AfterTheListWasDraggedAwayGotoBringsTheItemBack) {
    List->Goto(2);
    Step(120);
    Drag({0, 100}, {-320, 100});
    Step(120);
    ASSERT_EQ(List->GetCurTargetOrder(), 3) << "the player dragged to the next item";
    EXPECT_EQ(List->CurIndex(), 2);

    List->Goto(2);
    EXPECT_EQ(List->GetCurTargetOrder(), 2);
    Step(120);
    EXPECT_NEAR(Off(2), 0.0f, 1e-3f);
}

TEST_F(GameScrollViewTest, ResetReturnsToTheFirstItem) {
    List->Goto(4);
    Step(120);
    List->Reset();
    EXPECT_EQ(List->CurIndex(), 0);
    EXPECT_EQ(List->GetCurTargetOrder(), 0);
    Step(120);
    EXPECT_NEAR(Off(0), 0.0f, 1e-3f);
}

TEST_F(GameScrollViewTest, ACentredObjectThatIsNotAnItemCountsAsItemZero) {
    List->Goto(3);
    engine::GameObject* late = MakeButton("Late", Content, {0, 0}, {280, 280})->GetGameObject();
    Step();
    Centre->CenterOn(&late->GetTransform());
    EXPECT_EQ(List->GetCurTargetOrder(), 0);
}

} // namespace
