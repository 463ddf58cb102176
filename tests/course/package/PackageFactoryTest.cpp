// Which package each pooled copy gets from its tag: every tag on a shipped template gets a
// package of its own but the plain scenery's, a near miss of a tag gets the default, and
// what a spawn and a return of a copy with an AI tell the AI table.
#include "course/CourseFixture.h"
#include "course/package/CharacterCagePackage.h"
#include "course/package/NearTriggerObjectPackage.h"
#include "course/package/PackageClasses.h"
#include "frame/ClassFactory.h"
#include "frame/GlobalStringConst.h"
#include "pools/DefaultPrefabPackage.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

namespace {

// The tags whose copies are plain scenery that the course moves but asks nothing of: their
// copies keep the default package. A water hole lies still where its group put it and goes
// back with the group.
const std::set<std::string> PlainTags = {"Untagged",   "Ground",  "GroundEdge", "Water",
                                         "WaterBelow", "Volcano", "WaterHole"};

// One shipped template for each tag a template's root carries (the first by path), from
// the content and the generated folders.
std::map<std::string, std::string> ShippedTemplateOfEachTag() {
    std::map<std::string, std::string> templates;
    for (const std::filesystem::path root : {TAGALONG_CONTENT_DIR, TAGALONG_GENERATED_DIR}) {
        std::set<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefab")) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.insert(entry.path());
            }
        }
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file);
            const nlohmann::json tree = nlohmann::json::parse(in);
            if (tree.is_object() && tree.contains("Name")) {
                const std::string asset = std::filesystem::relative(file, root).replace_extension().string();
                templates.emplace(tree.value("Tag", "Untagged"), asset);
            }
        }
    }
    return templates;
}

class ShippedPackages : public ::testing::Test {
protected:
    void SetUp() override { m_world.AttachGame(); }

    TestWorld m_world;
};

TEST_F(ShippedPackages, EveryTagOfAShippedTemplateButThePlainOnesGetsAPackageOfItsOwn) {
    const std::map<std::string, std::string> templates = ShippedTemplateOfEachTag();
    for (const std::string& plain : PlainTags) {
        EXPECT_TRUE(templates.contains(plain)) << "no shipped template is tagged " << plain;
    }
    for (const auto& [tag, asset] : templates) {
        SCOPED_TRACE(tag + " (" + asset + ")");
        PrefabElement element;
        engine::GameObject* copy = m_world.Instantiate(asset);
        ASSERT_NE(copy, nullptr);
        element.CacheObj = copy;
        element.CacheTransform = &copy->GetTransform();
        element.Package = ClassFactory::CreatePrefabPackage(&element);
        ASSERT_NE(element.Package, nullptr);
        const PrefabPackage& package = *element.Package;
        EXPECT_EQ(typeid(package) == typeid(DefaultPrefabPackage), PlainTags.contains(tag));
        if (auto* nearTrigger = dynamic_cast<NearTriggerObjectPackage*>(element.Package.get())) {
            EXPECT_EQ(GlobalStringConst::GetString(nearTrigger->GetAi().Tag()), tag)
                << "its AI counts passes";
        }
        if (auto* cage = dynamic_cast<CharacterCagePackage*>(element.Package.get())) {
            EXPECT_EQ(cage->GetAi().IsFindedCage(), tag == "CharacterCageFinded");
        }
    }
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

class NearMissTag : public PackageFactoryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NearMissTag, GetsTheDefaultPackage) {
    PrefabElement& copy = CopyTagged(GetParam());
    ASSERT_NE(copy.Package, nullptr);
    const PrefabPackage& package = *copy.Package;
    EXPECT_EQ(typeid(package), typeid(DefaultPrefabPackage));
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

// Wrong case, a letter more or fewer, a tag of the game that no package is for, no tag.
INSTANTIATE_TEST_SUITE_P(Tags, NearMissTag,
                         ::testing::Values("tree", "BULL", "Trees", "Skeleton", "CharacterCage",
                                           "CharacterMainController", ""),
                         [](const auto& info) {
                             const std::string tag = info.param;
                             return tag.empty() ? std::string("NoTag") : tag;
                         });
INSTANTIATE_TEST_SUITE_P(Kinds, AiOfTag,
                         ::testing::Values(AiCase{"Meteor", true}, AiCase{"Bull", true},
                                           AiCase{"CharacterCageFinded", true}, AiCase{"Untagged", false}),
                         TagName);

} // namespace
