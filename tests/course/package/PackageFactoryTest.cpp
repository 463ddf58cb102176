// Which package each pooled copy gets from its tag, and what a spawn and a return of a
// copy with an AI tell the AI table.
#include "course/CourseFixture.h"
#include "course/effect/EffectPackage.h"
#include "course/package/BoxItemPackage.h"
#include "course/package/BullPackage.h"
#include "course/package/BulletPackage.h"
#include "course/package/CharacterCagePackage.h"
#include "course/package/ChomperPackage.h"
#include "course/package/CrabPackage.h"
#include "course/package/DecorateUfoPackage.h"
#include "course/package/EasterEggTreePackage.h"
#include "course/package/ItemPackage.h"
#include "course/package/LandformPackage.h"
#include "course/package/MeatPackage.h"
#include "course/package/NearTriggerObjectPackage.h"
#include "course/package/ObstaclePackage.h"
#include "course/package/PackageClasses.h"
#include "course/package/SkeletonsPackage.h"
#include "course/package/SpecialItemPackage.h"
#include "course/package/TombPackage.h"
#include "course/package/TreePackage.h"
#include "pools/DefaultPrefabPackage.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace {

struct TagCase {
    const char* Tag;
    std::type_index Package;
    // The tag its AI counts passes under, for the near-trigger kinds.
    std::optional<TagType> Counts;
    std::optional<bool> Finded;
};

const std::vector<TagCase>& TagCases() {
    static const std::vector<TagCase> cases = {
        {"Tree", typeid(TreePackage), {}, {}},
        {"Bull", typeid(BullPackage), {}, {}},
        {"Bullet", typeid(BulletPackage), {}, {}},
        {"CharacterCageFinded", typeid(CharacterCagePackageOf<true>), {}, true},
        {"CharacterCageUnfinded", typeid(CharacterCagePackageOf<false>), {}, false},
        {"Crab", typeid(CrabPackage), {}, {}},
        {"Tomb", typeid(TombPackage), {}, {}},
        {"Chomper", typeid(ChomperPackage), {}, {}},
        {"Skeletons", typeid(SkeletonsPackage), {}, {}},
        {"Obstacle", typeid(ObstaclePackage), {}, {}},
        {"Shark", typeid(NearTriggerObjectPackageOf<TagType::Shark>), TagType::Shark, {}},
        {"Magma", typeid(NearTriggerObjectPackageOf<TagType::Magma>), TagType::Magma, {}},
        {"Meteor", typeid(NearTriggerObjectPackageOf<TagType::Meteor>), TagType::Meteor, {}},
        {"Mammoth", typeid(NearTriggerObjectPackageOf<TagType::Mammoth>), TagType::Mammoth, {}},
        {"Effect", typeid(EffectPackage), {}, {}},
        {"Landform", typeid(LandformPackage), {}, {}},
        {"Item", typeid(ItemPackage), {}, {}},
        {"SpecialItem", typeid(SpecialItemPackage), {}, {}},
        {"DecorateUfo", typeid(DecorateUfoPackage), {}, {}},
        {"Meat", typeid(MeatPackage), {}, {}},
        {"EasterEggTree", typeid(EasterEggTreePackage), {}, {}},
        {"BoxItem", typeid(BoxItemPackage), {}, {}},
        {"Ground", typeid(DefaultPrefabPackage), {}, {}},
        {"Untagged", typeid(DefaultPrefabPackage), {}, {}},
    };
    return cases;
}

class PackageFactoryTest : public coursetest::CourseTest {
protected:
    // One copy of a template with that tag and two bare children.
    PrefabElement& CopyTagged(const std::string& tag) {
        WriteTemplate("Prefab/Test/" + tag, R"({"Name": "copy", "Tag": ")" + tag +
                                                R"(", "Children": [{"Name": "first"}, {"Name": "second"}]})");
        Pools({Pool(tag, ObjectType::Obstacle, 1, "Prefab/Test/" + tag)});
        return *Spawn(ObjectType::Obstacle).GetPrefabPool(tag)->ElementArray().front();
    }
};

class PackageByTag : public PackageFactoryTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(PackageByTag, TheCopyGetsThePackageOfTheFirstRowNamingItsTagElseTheDefault) {
    const TagCase& c = GetParam();
    PrefabElement& copy = CopyTagged(c.Tag);
    ASSERT_NE(copy.Package, nullptr);
    const PrefabPackage& package = *copy.Package;
    EXPECT_EQ(std::type_index(typeid(package)), c.Package);
    if (c.Counts) {
        auto* nearTrigger = dynamic_cast<NearTriggerObjectPackage*>(copy.Package.get());
        ASSERT_NE(nearTrigger, nullptr);
        EXPECT_EQ(nearTrigger->GetAi().Tag(), *c.Counts);
    }
    if (c.Finded) {
        auto* cage = dynamic_cast<CharacterCagePackage*>(copy.Package.get());
        ASSERT_NE(cage, nullptr);
        EXPECT_EQ(cage->GetAi().IsFindedCage(), *c.Finded);
    }
}

struct AiCase {
    const char* Tag;
    bool HasAi;
};

class AiOfTag : public PackageFactoryTest, public ::testing::WithParamInterface<AiCase> {};

TEST_P(AiOfTag, ASpawnSwitchesTheCopysAiOnAndTheReturnOffWhileADefaultCopyHasNone) {
    const AiCase& c = GetParam();
    PrefabElement& copy = CopyTagged(c.Tag);
    AiManager& table = Ais();
    Spawn(ObjectType::Obstacle).Load(c.Tag);
    EXPECT_EQ(table.SlotAi(0) != nullptr, c.HasAi);
    EXPECT_EQ(table.SlotActive(0), c.HasAi);
    Spawn(ObjectType::Obstacle).Unload(&copy);
    EXPECT_FALSE(table.SlotActive(0));
    EXPECT_EQ(table.SlotAi(1), nullptr);
}

auto TagName = [](const auto& info) { return std::string(info.param.Tag); };

INSTANTIATE_TEST_SUITE_P(Rows, PackageByTag, ::testing::ValuesIn(TagCases()), TagName);
INSTANTIATE_TEST_SUITE_P(Kinds, AiOfTag,
                         ::testing::Values(AiCase{"Meteor", true}, AiCase{"Bull", true},
                                           AiCase{"CharacterCageFinded", true}, AiCase{"Untagged", false}),
                         TagName);

} // namespace
