// The class factory's theme rows against the shipped configuration: every group the
// global configuration names gets a kind of its own, and a name of no row (a near miss
// included) the default kind, which changes nothing.
#include "course/theme/ThemeClasses.h"

#include "ThemeFixture.h"
#include "engine/platform/Log.h"
#include "frame/config/ThemeConfig.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The group names of the shipped global configuration's theme list.
std::vector<std::string> ShippedGroupNames() {
    const std::filesystem::path file =
        std::filesystem::path(TAGALONG_CONTENT_DIR) / "DataConfig" / "Game Global Config.json";
    std::ifstream in(file);
    const nlohmann::json asset = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const nlohmann::json& group : asset.at("GlobalThemeConfig").at("ChangeObjectList")) {
        names.push_back(group.at("Name").get<std::string>());
    }
    return names;
}

class ThemeClasses : public themetest::ThemeTest {
protected:
    // Whether the element made for a group of that name is the default kind.
    static bool GetsTheDefaultKind(const std::string& name) {
        ThemeElementConfig config;
        config.Name = name;
        const auto list = ClassFactory::CreateThemeList(config);
        EXPECT_EQ(list.size(), 1u) << name;
        if (list.empty()) {
            return true;
        }
        const ThemeElement& element = *list.front();
        EXPECT_EQ(element.Name(), name);
        return typeid(element) == typeid(DefaultThemeElement);
    }
};

TEST_F(ThemeClasses, EveryGroupOfTheShippedConfigurationGetsAKindOfItsOwn) {
    Pools({});
    const std::vector<std::string> names = ShippedGroupNames();
    ASSERT_FALSE(names.empty()) << "the shipped configuration names no theme group";
    for (const std::string& name : names) {
        EXPECT_FALSE(GetsTheDefaultKind(name)) << "the group '" << name << "' has no kind registered";
    }
}

TEST_F(ThemeClasses, ANearMissOfAGroupNameGetsTheDefaultKind) {
    Pools({});
    for (const char* name : {"Ground_center", "ground_centre", "SplashEffect", "splash", "tree_4", "rock",
                             "rock_obstacle ", "coin", ""}) {
        EXPECT_TRUE(GetsTheDefaultKind(name)) << "'" << name << "'";
    }
}

TEST_F(ThemeClasses, TheDefaultKindAcceptsAnyIslandAndChangesNothing) {
    ThemeElementConfig config;
    config.Name = "splash";
    const auto element = Make(config);
    for (const int island : {0, 7, 12}) {
        EXPECT_NO_THROW(element->UpdateTheme(island));
    }
    EXPECT_TRUE(engine::Log::Lines().empty());
}

} // namespace
