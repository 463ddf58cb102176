// The hub camera's setup as the hub scene writes it: every field is required, the lists
// have the lengths the views index them by, and distances are above 0; each fault stops
// with a content error naming the field.
#include "hub/EduCameraConfig.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Builds a camera config that loads without a fault, so a test that changes one field knows that a
// resulting error comes from that field. The lists get the lengths Load asks for: 14 theme
// targets, 8 machines and 7 entries for each party list.
json Good() {
    json targets = json::array();
    for (int i = 0; i < 14; ++i) {
        targets.push_back("Targets/T" + std::to_string(i));
    }
    json vending = json::array();
    for (int i = 0; i < 8; ++i) {
        vending.push_back("Islands/I" + std::to_string(i) + "/Machine");
    }
    json camera = {{"CameraController", "Rig"},
                   {"MoveSpeed", 1},
                   {"ThemeTargetPositionList", targets},
                   {"VendingMachineTargetPositionList", vending}};
    // Each name is a prefix for two fields: "Level0" gives Level0Distance and Level0Tilt. A view
    // added to the config needs its name here too, or every test stops on the missing field.
    for (const char* view : {"LevelPrepare", "Level0", "Level1", "Level2", "VendingMachine", "PartyDefault",
                             "PartyScore", "Start"}) {
        camera[std::string(view) + "Distance"] = 10;
        camera[std::string(view) + "Tilt"] = 40;
    }
    camera["PartyPositionConfigList"] = json::array();
    for (int stage = 0; stage < 7; ++stage) {
        // Three numbers in braces become one nested array, so each push adds a single place with
        // its x, y and z.
        camera["PartyPositionConfigList"].push_back({0, 0, stage});
    }
    camera["PartyDistanceConfigList"] = {8, 8, 8, 8, 8, 8, 8};
    camera["PartyTiltConfigList"] = {30, 30, 30, 30, 30, 30, 30};
    return camera;
}

TEST(EduCameraConfig, ReadsEveryViewAndTheirLists) {
    json camera = Good();
    // The changed values differ from those Good() gives the other views, so a field read under a
    // neighbour's name shows up. 3.5 has an exact float form, which lets the test compare with
    // EXPECT_EQ.
    camera["Level2Distance"] = 3.5;
    camera["StartTilt"] = 12;
    camera["PartyPositionConfigList"][4] = {1, 2, 3};
    EduCameraConfig config;
    config.Load(engine::FieldReader(camera, "Scenes/EduScene.json CameraConfig"));
    EXPECT_EQ(config.CameraControllerPath, "Rig");
    EXPECT_EQ(config.Level2Distance, 3.5f);
    EXPECT_EQ(config.StartTilt, 12.0f);
    EXPECT_EQ(config.ThemeTargetPositionPaths.size(), 14u);
    EXPECT_EQ(config.VendingMachineTargetPositionPaths[7], "Islands/I7/Machine");
    EXPECT_EQ(config.PartyPositionConfigList[4], glm::vec3(1, 2, 3));

    // The lookup records each request and finds nothing, so this part checks the order and the
    // field labels, not the objects found. The rig comes first at index 0, which puts theme target
    // 13 at index 14, and the last machine closes the list.
    std::vector<std::string> fields;
    config.Resolve([&](const std::string& path, const std::string& field) {
        fields.push_back(field + "=" + path);
        return nullptr;
    });
    EXPECT_EQ(fields.front(), "CameraController=Rig");
    EXPECT_EQ(fields[14], "ThemeTargetPositionList[13]=Targets/T13");
    EXPECT_EQ(fields.back(), "VendingMachineTargetPositionList[7]=Islands/I7/Machine");
}

TEST(EduCameraConfig, AFaultStopsWithTheFieldNamed) {
    // Break damages a good config in one place, and Message is a part of the error text that must
    // appear. Missing fields are matched by their quoted name alone, wrong lengths by the whole
    // sentence with both counts.
    struct Case {
        const char* Name;
        std::function<void(json&)> Break;
        const char* Message;
    };
    const Case cases[] = {
        {"no rig", [](json& c) { c.erase("CameraController"); }, "'CameraController'"},
        {"no distance", [](json& c) { c.erase("VendingMachineDistance"); }, "'VendingMachineDistance'"},
        {"no tilt", [](json& c) { c.erase("PartyScoreTilt"); }, "'PartyScoreTilt'"},
        {"no move speed", [](json& c) { c.erase("MoveSpeed"); }, "'MoveSpeed'"},
        {"a zero distance", [](json& c) { c["Level0Distance"] = 0; },
         "field 'Level0Distance' must be above 0"},
        {"13 targets", [](json& c) { c["ThemeTargetPositionList"].erase(13); },
         "field 'ThemeTargetPositionList' must hold at least 14 entries, not 13"},
        {"7 machines", [](json& c) { c["VendingMachineTargetPositionList"].erase(0); },
         "field 'VendingMachineTargetPositionList' must hold 8 entries, not 7"},
        {"9 machines", [](json& c) { c["VendingMachineTargetPositionList"].push_back("X"); },
         "field 'VendingMachineTargetPositionList' must hold 8 entries, not 9"},
        {"6 party places", [](json& c) { c["PartyPositionConfigList"].erase(6); },
         "field 'PartyPositionConfigList' must hold 7 entries, not 6"},
        {"a party place of two numbers",
         [](json& c) {
             // The list keeps its 7 entries, so the length check passes and the fault lies in the
             // entry itself.
             c["PartyPositionConfigList"][2] = {1, 2};
         },
         "'PartyPositionConfigList'"},
        {"8 party distances", [](json& c) { c["PartyDistanceConfigList"].push_back(8); },
         "field 'PartyDistanceConfigList' must hold 7 entries, not 8"},
        {"a negative party distance", [](json& c) { c["PartyDistanceConfigList"][3] = -1; },
         "field 'PartyDistanceConfigList' must hold distances above 0"},
        {"no party tilts", [](json& c) { c.erase("PartyTiltConfigList"); }, "'PartyTiltConfigList'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh config for each case keeps one case's damage out of the next.
        json camera = Good();
        c.Break(camera);
        EduCameraConfig config;
        try {
            config.Load(engine::FieldReader(camera, "Scenes/EduScene.json CameraConfig"));
            // Reached when Load returns without throwing. The handler takes ContentError alone, so
            // an exception of an unrelated type also fails the test.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            // The message must carry the label given to the FieldReader as well as the field, so
            // that the reader of the error knows which scene file to open.
            EXPECT_NE(message.find("Scenes/EduScene.json CameraConfig"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

} // namespace
