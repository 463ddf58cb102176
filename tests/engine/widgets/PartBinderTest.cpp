// The part binder: parts found by name and type, every missing or mistyped part noted
// (once, and nothing below a missing part), optional parts that may be absent, the rows of
// a list, and one content error naming the layout and every fault.
#include "engine/widgets/PartBinder.h"

#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <string>

namespace {

// The card under test has a Sprite on its root, an inactive Title with a Label, and a List with
// two children. Both children are named Row and carry a Label, so a lookup by name can settle on
// one of them while Rows returns both.
class PartBinderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Card = World().CreateGameObject("Card");
        Card->AddComponent<engine::Sprite>();
        engine::GameObject* title = Child("Title", Card);
        title->AddComponent<engine::Label>();
        title->SetActive(false);
        engine::GameObject* list = Child("List", Card);
        Child("Row", list)->AddComponent<engine::Label>();
        Child("Row", list)->AddComponent<engine::Label>();
    }
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        return World().CreateGameObject(name, &parent->GetTransform());
    }
    // The message of the binding's failure, or "" when it binds.
    static std::string Failure(const engine::PartBinder& parts) {
        // Lookups return null and note their faults without throwing; Check is what throws. Call
        // this after the lookups under test, since it reports what they have noted so far.
        try {
            parts.Check();
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }

    engine::GameObject* Card = nullptr;
};

TEST_F(PartBinderTest, FindsPartsByNameAndTypeAndRowsInOrder) {
    const engine::PartBinder parts(Card, "Layouts/Card.json");
    // An empty path stands for the scope's own object, here the card itself.
    EXPECT_EQ(parts.Require<engine::Sprite>(""), Card->GetComponent<engine::Sprite>());
    EXPECT_EQ(parts.Require<engine::Label>("Title"), Card->FindChild("Title")->GetComponent<engine::Label>())
        << "an inactive part counts";
    // GameObject and Transform can be asked for like components: the first gives the object found,
    // the second its transform.
    EXPECT_EQ(parts.Require<engine::GameObject>("List"), Card->FindChild("List"));
    EXPECT_EQ(parts.Require<engine::Transform>("List"), &Card->FindChild("List")->GetTransform());
    // An absent optional part is no fault, which the empty failure text at the end of the test
    // confirms.
    EXPECT_EQ(parts.Optional<engine::Label>("Subtitle"), nullptr);
    const std::vector<engine::PartScope> rows = parts.Rows("List", 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Object(), Card->FindChild("List")->GetTransform().GetChild(1)->GetGameObject());
    // Of two children with the same name, the lookup by name gives the first.
    EXPECT_EQ(parts.At("List").Require<engine::Label>("Row"), rows[0].Require<engine::Label>(""));
    EXPECT_EQ(Failure(parts), "");
}

TEST_F(PartBinderTest, EveryMissingOrMistypedPartIsNamedInOneContentError) {
    const engine::PartBinder parts(Card, "Layouts/Card.json");
    EXPECT_EQ(parts.Require<engine::Label>("Price"), nullptr);
    // Title exists but carries only a Label, so this fault reads "has no" in the message, not "is
    // missing".
    EXPECT_EQ(parts.Require<engine::Sprite>("Title"), nullptr);
    EXPECT_EQ(parts.Optional<engine::Sprite>("Title"), nullptr) << "there, but of the wrong type";
    EXPECT_EQ(parts.Require<engine::Label>("Price"), nullptr) << "named once";
    // At notes the missing Badge itself and still returns a scope, one with a null object. Lookups
    // through it give null and add no fault of their own.
    const engine::PartScope badge = parts.At("Badge");
    EXPECT_EQ(badge.Object(), nullptr);
    EXPECT_EQ(badge.Require<engine::Label>("Text"), nullptr) << "nothing below a missing part";
    // A short list returns the rows it has, and the shortfall is noted as 2 of 3.
    EXPECT_EQ(parts.Rows("List", 3).size(), 2u);
    EXPECT_EQ(parts.At("List").Require<engine::Sprite>("Row"), nullptr);
    // The type's name is asked for at run time, so the expected message does not depend on how it
    // is spelled.
    const std::string sprite(engine::ComponentTypeName(typeid(engine::Sprite)));
    // Faults stand in the order they were first met, so moving a lookup above changes this text.
    EXPECT_EQ(Failure(parts), "Layouts/Card.json: the layout's parts are not all there: 'Card/Price' is "
                              "missing, 'Card/Title' has no " +
                                  sprite +
                                  ", 'Card/Badge' is missing, 'Card/List' has 2 of its 3 rows, "
                                  "'Card/List/Row' has no " +
                                  sprite);
}

TEST_F(PartBinderTest, ALayoutWithoutItsRootFailsNamingIt) {
    // A null root is accepted here and reported by Check as the only fault; the failed Title
    // lookup is not listed beside it.
    const engine::PartBinder parts(nullptr, "Layouts/Card.json");
    EXPECT_EQ(parts.Require<engine::Label>("Title"), nullptr);
    EXPECT_EQ(Failure(parts), "Layouts/Card.json: the layout's parts are not all there: its root is missing");
}

} // namespace
