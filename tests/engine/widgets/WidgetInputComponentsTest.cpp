// The input components by their registered names: a scrolled shop list written as a
// layout file, with its fields read from the file, scrolls and centres under a finger.
#include "UiInputFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/MethodRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

namespace {

using WidgetInputComponents = uitest::UiInputTest;

// Gives the JSON text of one list item, without a trailing comma, so the caller must join the
// items itself. The collider has the same 250 square as the box, which makes the area that takes
// the finger match the visible one. In cells of 300 this leaves a gap of 50 between neighbours.
std::string Item(int i) {
    return R"({"Name": "Item)" + std::to_string(i) + R"(", "Components": [{"Type": "Box", "Size": [250, 250]},
        {"Type": "BoxCollider2D", "Size": [250, 250], "Center": [0, 0]}, {"Type": "Button"}]})";
}

TEST_F(WidgetInputComponents, AListBuiltFromALayoutScrollsAndCentres) {
    // The layout names its components by these strings, so they must be registered before
    // Instantiate reads it.
    engine::ComponentRegistry::Register<uitest::Box>("Box");
    engine::ComponentRegistry::Register<engine::Panel>("Panel");
    WriteContent("Layouts/Shop.json", R"({"Name": "Shop", "Children": [{"Name": "List",
        "Transform": {"Position": [0, 100, 0]},
        "Components": [{"Type": "Panel", "Clipping": true, "ClipSize": [600, 600]},
                       {"Type": "ScrollView", "Movement": "Horizontal", "Dampening": 5, "SpringStrength": 10}],
        "Children": [{"Name": "Content", "Components": [
            {"Type": "Grid", "CellWidth": 300, "CellHeight": 300, "Arrangement": "Horizontal"},
            {"Type": "CenterOnChild", "SpringStrength": 10}],
          "Children": [)" + Item(0) + "," +
                                          Item(1) + "," + Item(2) + "," + Item(3) + "]}]}]}");
    engine::GameObject* shop = engine::SceneBuilder::Instantiate(World(), Engine().GetResources(),
                                                                 "Layouts/Shop", &Root()->GetTransform());
    // Gives the new components a first frame before their layout and links are read.
    Step();
    auto* scroll = shop->FindChild("List")->GetComponent<engine::ScrollView>();
    auto* centre = shop->FindChild("List/Content")->GetComponent<engine::CenterOnChild>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(scroll->Axis(), engine::ScrollAxis::Horizontal);
    // The layout holds no reference between the two; the scroll view has to pick up the centring
    // component from its content child.
    EXPECT_EQ(scroll->Centering(), centre);
    // The first item sits at 0 and each cell is 300 wide, so the fourth is at 3 * 300 = 900.
    EXPECT_EQ(shop->FindChild("List/Content/Item3")->GetTransform().LocalPosition().x, 900.0f) << "laid out";

    // The y of 100 is the list's own position in the layout. By distance alone, dragging 620 to
    // the left brings Item2 from 600 to -20 and Item3 from 900 to 280, so Item2 is the nearest to
    // the middle. The steps that follow give the spring time to pull out the remaining offset.
    Drag({0, 100}, {-620, 100});
    Step(120);
    EXPECT_EQ(centre->CenteredIndex(), 2);
    EXPECT_NEAR(shop->FindChild("List/Content/Item2")->GetTransform().Position().x, 0.0f, 1e-3f);
}

// A screen's script that a layout's buttons call by name.
class ShopScreen final : public engine::Behaviour {
public:
    // The argument goes into the journal text, so a test can check the value that the binding
    // passed as well as the order of the calls.
    void Buy(int item) { enginetest::Journal().push_back("Buy(" + std::to_string(item) + ")"); }
    void Close() { enginetest::Journal().push_back("Close"); }
};

class WidgetInputBindings : public uitest::UiInputTest {
protected:
    void SetUp() override {
        UiInputTest::SetUp();
        engine::ComponentRegistry::Register<uitest::Box>("Box");
        engine::ComponentRegistry::Register<ShopScreen>("ShopScreen");
        // Bindings find methods by these strings. Buy takes the binding's "Int" value as its
        // argument, while Close takes none.
        engine::RegisterMethod<ShopScreen>("Buy", &ShopScreen::Buy);
        engine::RegisterMethod<ShopScreen>("Close", &ShopScreen::Close);
    }
    // Pastes onClick into the layout unquoted, so it must be a complete JSON value, here an array
    // of bindings. The script sits on the parent and the button on its child, which is why the
    // bindings target "..". Returns the parent, and each call overwrites the same layout file.
    engine::GameObject* Build(const std::string& onClick) {
        WriteContent("Layouts/Bound.json", R"({"Name": "Shop", "Components": [{"Type": "ShopScreen"}],
            "Children": [{"Name": "BuyButton", "Components": [{"Type": "Box", "Size": [200, 100]},
                {"Type": "BoxCollider2D", "Size": [200, 100]}, {"Type": "Button", "OnClick": )" +
                                               onClick + "}]}]}");
        return engine::SceneBuilder::Instantiate(World(), Engine().GetResources(), "Layouts/Bound",
                                                 &Root()->GetTransform());
    }
};

TEST_F(WidgetInputBindings, AClickCallsTheLayoutsBindingsInOrderUntilCodeReplacesThem) {
    // The first binding leaves out the component and the second names it; both must reach the same
    // ShopScreen.
    engine::GameObject* shop = Build(R"([{"Target": "..", "Method": "Buy", "Int": 3},
        {"Target": "..", "Component": "ShopScreen", "Method": "Close"}])");
    Step();
    // Drops anything journalled while the layout was built, so the next read holds only the tap's
    // calls.
    enginetest::TakeJournal();
    Tap({0, 0});
    EXPECT_EQ(enginetest::TakeJournal(), (std::vector<std::string>{"Buy(3)", "Close"}));

    // The handler takes the place of the layout's bindings and is not added to them: the next tap
    // must journal this one line alone.
    shop->FindChild("BuyButton")->GetComponent<engine::Button>()->SetOnClick([](engine::GameObject& button) {
        enginetest::Journal().push_back(button.Name() + " by code");
    });
    Tap({0, 0});
    EXPECT_EQ(enginetest::TakeJournal(), (std::vector<std::string>{"BuyButton by code"}));
}

TEST_F(WidgetInputBindings, ABindingToAMissingMethodStopsTheBuildNamingTheFile) {
    try {
        Build(R"([{"Target": "..", "Method": "Sell", "Int": 3}])");
        // Inside the try as well, so the error may come from the build or from the first frame.
        Step();
        FAIL() << "a binding to a missing method was accepted";
    } catch (const engine::ContentError& e) {
        // The message has to name both the layout and the field, so that whoever wrote the layout
        // can find the bad binding.
        EXPECT_NE(std::string(e.what()).find("Layouts/Bound"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("OnClick"), std::string::npos) << e.what();
    }
}

} // namespace
