// The run's screens bind their parts by name in the shipped layouts: the named parts sit
// in the order the screens were drawn in, a layout missing parts stops its screen with one
// content error naming the layout and every missing part, and such a layout stops the game
// at start-up with the status of broken content.
#include "ShippedLayers.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/ClassFactory.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/MessageCatalogue.h"
#include "support/GameHarness.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "ui/UiLayer.h"
#include "ui/UiManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The child of `tree` at the path of names, or null.
nlohmann::json* Node(nlohmann::json& tree, const std::string& path) {
    // Walks one name per turn: `at` is the node reached so far and `start` is where the next name
    // begins. For "A/B" the first turn finds the slash at 1, steps to child A and sets `start` to
    // 2; the second finds no slash, steps to B and leaves the loop.
    nlohmann::json* at = &tree;
    std::size_t start = 0;
    // An empty path does not give back `tree`: the loop runs once and looks for a child with an
    // empty name. Callers that want the root itself have to handle that case before calling.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        nlohmann::json* next = nullptr;
        // On a node without "Children" the non-const operator[] inserts a null value, which
        // iterates as empty, so a leaf in mid-path ends in the null return below rather than an
        // exception. Of children with the same name the first is taken.
        for (nlohmann::json& child : (*at)["Children"]) {
            if (child["Name"] == name) {
                next = &child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    // The pointer refers into the caller's tree, so edits through it change that tree. Adding or
    // erasing children in an array on the way to the node can leave it dangling.
    return at;
}

// Takes the part at `path` out of the layer tree.
void Remove(nlohmann::json& tree, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A path without a slash names a direct child, whose parent is the tree itself.
    nlohmann::json* parent = slash == std::string::npos ? &tree : Node(tree, path.substr(0, slash));
    // A fatal assertion returns from this helper only; the calling test records the failure and
    // carries on with its next statement.
    ASSERT_NE(parent, nullptr) << path;
    nlohmann::json& children = (*parent)["Children"];
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)["Name"] == name) {
            // Erasing invalidates the iterator, so the function leaves at once. Later siblings
            // move down one index, which does not disturb further removals because they look parts
            // up by name.
            children.erase(it);
            return;
        }
    }
    // Without this failure a misspelt path would remove nothing, and the caller would go on to
    // test an intact layout.
    FAIL() << "the shipped layout has no " << path;
}

// A named part and the child it is of its parent, as the screens were drawn.
struct Placed {
    const char* Layer;
    // Relative to the layer's root, with slashes between names; the last name is the part that is
    // checked.
    const char* Path;
    // Zero-based among all children of the parent, so siblings that the table does not list count
    // too.
    int Index;
};

// Every button of the shipped scenes whose name posts a message: its state flag in content,
// and the way the button posts.
struct ShippedButton {
    // The scene's file name followed by the object names from the root down; it serves only to
    // locate a failure.
    std::string Where;
    std::string Name;
    bool HasState;
};

// Visits the node before its children and appends to the one shared `out`, passing the grown path
// down. The node is const, so absent keys are read through value() with a default; const
// operator[] requires the key to exist.
void CollectButtons(const nlohmann::json& node, const std::string& where, std::vector<ShippedButton>& out) {
    const std::string here = where + "/" + node.value("Name", std::string("?"));
    for (const nlohmann::json& component : node.value("Components", nlohmann::json::array())) {
        // One entry is added per matching component, and a component without a "HasState" key
        // counts as stateless.
        if (component.value("Type", std::string()) == "UiButtonEvent") {
            out.push_back({here, node.value("Name", std::string()), component.value("HasState", false)});
        }
    }
    for (const nlohmann::json& child : node.value("Children", nlohmann::json::array())) {
        CollectButtons(child, here, out);
    }
}

// A button whose flag does not match its message's payload would stop the game on its
// first press, when the bus refuses the post; the layouts are checked before anyone presses.
TEST(ScreenLayouts, EveryButtonPostsItsMessageWithThePayloadTheMessageCarries) {
    std::vector<ShippedButton> buttons;
    // Each entry directly in the folder is parsed as JSON; one that does not parse throws and
    // fails the test.
    for (const fs::directory_entry& file :
         fs::directory_iterator(fs::path(TAGALONG_CONTENT_DIR) / "Scenes")) {
        std::ifstream in(file.path());
        const nlohmann::json scene = nlohmann::json::parse(in);
        for (const nlohmann::json& object : scene["Objects"]) {
            CollectButtons(object, file.path().filename().string(), buttons);
        }
    }
    // Guards against an empty pass: if the search found no buttons, the loop below would check
    // nothing and succeed.
    ASSERT_GT(buttons.size(), 50u) << "the scenes' buttons were found";
    for (const ShippedButton& button : buttons) {
        const auto message = GlobalStringConst::ButtonMessageDic.find(button.Name);
        // A name outside the dictionary has no message to compare with.
        if (message == GlobalStringConst::ButtonMessageDic.end()) {
            continue;
        }
        // The two branches are not opposites: a message carrying some other payload type fails
        // both, since a button with state must match ButtonClickEventArgs and one without must
        // match a message with no payload at all.
        if (button.HasState) {
            EXPECT_TRUE(MessageCarries<ButtonClickEventArgs>(message->second)) << button.Where;
        } else {
            EXPECT_FALSE(MessageCarriesPayload(message->second)) << button.Where;
        }
    }
}

TEST(ScreenLayouts, TheNamedPartsSitInTheOrderOfTheirScreens) {
    const Placed placed[] = {
        {"LoadingLayer", "TipText", 0},
        {"GameLayer", "GamePauseButtonPanel", 0},
        {"GameLayer", "GameRecordPanel", 1},
        {"GameLayer", "GameMessagePanel", 2},
        {"GameLayer", "GameAbilityPanel", 3},
        {"GameLayer", "TutorialHint", 4},
        {"GameLayer", "GameRecordPanel/RecordButtonBg", 0},
        {"GameLayer", "GameRecordPanel/RecordButton", 1},
        {"GameLayer", "GameRecordPanel/RecordTipCn", 2},
        {"GameLayer", "GameRecordPanel/RecordTipEn", 3},
        {"GameLayer", "GameMessagePanel/MessageBubble", 0},
        {"GameLayer", "GameMessagePanel/MessageBubble/MessageText", 0},
        {"GameLayer", "GameAbilityPanel/Ability", 0},
        {"GameBaseLayer", "CoinLabel", 1},
        {"GameBaseLayer", "DistanceLabel", 2},
        {"PauseLayer", "HandleSwitch", 4},
        {"PauseLayer", "MusicButton/Label", 0},
        {"PauseLayer", "SoundButton/Label", 0},
        {"ReliveLayer", "NoAd/CoinReliveButton", 0},
        {"ReliveLayer", "NoAd/CoinReliveButton/PriceLabel", 0},
        {"ReliveLayer", "CoinMore/CoinReliveButton", 0},
        {"ReliveLayer", "CoinMore/CoinReliveButton/PriceLabel", 0},
        {"ScoreLayer", "Card", 0},
        {"ScoreLayer", "Distance", 1},
        {"ScoreLayer", "Best", 2},
        {"ScoreLayer", "NewCharacters", 3},
        {"ScoreLayer", "ScoredMissions", 4},
        {"ScoreLayer", "ActiveMissions", 5},
        {"ScoreLayer", "ShareRecord", 6},
        {"ScoreLayer", "ScoreGame", 7},
        {"ScoreLayer", "NewCharacters/Character0/Head", 0},
        {"ScoreLayer", "NewCharacters/Character0/Name", 1},
        {"ScoreLayer", "NewCharacters/Character4/Head", 0},
        {"ScoreLayer", "NewCharacters/Character4/Name", 1},
        {"ScoreLayer", "ActiveMissions/MissionItem0/MissionChangeButton/Cost", 1},
        {"DoubleupLayer", "Amount", 3},
        {"OpenBoxLayer", "CoinItem", 4},
        {"OpenBoxLayer", "CoinItem/Amount", 0},
        {"OpenBoxLayer", "PopularityItem", 5},
        {"OpenBoxLayer", "PopularityItem/Amount", 0},
        {"SharePauseLayer", "Poster", 0},
        {"SharePauseLayer", "Poster/NameLabel", 2},
        {"SharePauseLayer", "Poster/DescribeLabel", 3},
        {"SharePauseLayer", "Poster/Icon", 5},
        {"SharePauseLayer", "Poster/ShareReward", 11},
        {"SharePauseLayer", "Poster/ShareReward/RewardLabel", 1},
        {"FirstScoreLayer", "Reward", 4},
        {"FirstScoreLayer", "Character", 5},
        {"FirstScoreLayer", "Character/Head", 0},
        {"FirstScoreLayer", "Character/Name", 1},
        {"StartShowMissionLayer", "MissionList", 2},
        {"StartShowMissionLayer", "MissionList/MissionItem0/MissionChangeButton/Cost", 1},
    };
    // Keeps each layer's tree after its first use, so the start-up scene is read and parsed once
    // per layer instead of once per row.
    std::map<std::string, nlohmann::json> trees;
    for (const Placed& p : placed) {
        SCOPED_TRACE(std::string(p.Layer) + "/" + p.Path);
        if (!trees.contains(p.Layer)) {
            trees[p.Layer] = uitest::ShippedLayerTree(p.Layer);
        }
        nlohmann::json& tree = trees[p.Layer];
        const std::string path = p.Path;
        const std::size_t slash = path.rfind('/');
        nlohmann::json* parent = slash == std::string::npos ? &tree : Node(tree, path.substr(0, slash));
        ASSERT_NE(parent, nullptr);
        const nlohmann::json& children = (*parent)["Children"];
        // Must come before the indexing below, because a const JSON array does not check its
        // bounds. It is fatal and ends the whole test, whereas a wrong name at the index lets the
        // remaining rows run.
        ASSERT_GT(children.size(), static_cast<std::size_t>(p.Index));
        EXPECT_EQ(children[static_cast<std::size_t>(p.Index)]["Name"],
                  path.substr(slash == std::string::npos ? 0 : slash + 1));
    }
}

struct BrokenLayout {
    UiLayerType Type;
    const char* Layer;
    // Paths as Remove takes them. No entry may lie below another of the same case, or the second
    // removal would find its parent gone.
    std::vector<std::string> Removed;
};

// Every run screen with parts, each layout short of up to three of them: building the
// screen fails once, naming the layout and each part taken out; the whole layout builds.
TEST(ScreenLayouts, ALayoutMissingPartsStopsItsScreenNamingTheLayoutAndEveryPart) {
    GameHarness game;
    game.FinishStartUp();
    const BrokenLayout cases[] = {
        {UiLayerType::LoadingLayer, "LoadingLayer", {"TipText"}},
        {UiLayerType::GameLayer,
         "GameLayer",
         {"GameRecordPanel/RecordTipCn", "GameMessagePanel/MessageBubble/MessageText",
          "GameAbilityPanel/Ability/AbilityIcon"}},
        {UiLayerType::GameBaseLayer, "GameBaseLayer", {"CoinLabel", "DistanceLabel"}},
        {UiLayerType::PauseLayer, "PauseLayer", {"HandleSwitch", "MusicButton/Label", "SoundButton/Label"}},
        {UiLayerType::ReliveLayer,
         "ReliveLayer",
         {"CoinLess", "CountdownLabel", "NoAd/CoinReliveButton/PriceLabel"}},
        {UiLayerType::ScoreLayer,
         "ScoreLayer",
         {"Card", "NewCharacters/Character3/Name", "ActiveMissions/MissionItem1/MissionChangeButton/Cost"}},
        {UiLayerType::DoubleupLayer, "DoubleupLayer", {"Amount"}},
        {UiLayerType::OpenBoxLayer, "OpenBoxLayer", {"CoinItem/Amount", "PopularityItem/Amount"}},
        {UiLayerType::SharePauseLayer,
         "SharePauseLayer",
         {"Poster/NameLabel", "Poster/Icon", "Poster/ShareReward/RewardLabel"}},
        {UiLayerType::FirstScoreLayer, "FirstScoreLayer", {"Reward", "Character/Head", "Character/Name"}},
        {UiLayerType::StartShowMissionLayer,
         "StartShowMissionLayer",
         {"MissionList/MissionItem0/DescribeLabel1", "MissionList/MissionItem1/DescribeLabel2",
          "MissionList/MissionItem2/MissionChangeButton/Cost"}},
    };
    // The parent of the running game's own GameLayer, so the copies built here hang where the
    // shipped layers do.
    engine::Transform* uiRoot =
        UiManager::Instance()->GetLayer(UiLayerType::GameLayer)->GetGameObject()->GetTransform().Parent();
    const auto build = [&](UiLayerType type, const char* layer, const nlohmann::json& tree) {
        engine::GameObject* root =
            engine::SceneBuilder::Instantiate(game.World(), tree, "AppLoaddingScene", uiRoot);
        UiLayerConfig config;
        config.Type = type;
        // This path and the Source below are what the expected error text starts with, so the
        // assertion on the message's start must change along with them.
        config.LayerPath = std::string("UI Root/") + layer;
        config.LayerTransform = &root->GetTransform();
        config.Source = "content/Scenes/AppLoaddingScene.json";
        return ClassFactory::CreateUiLayer(config);
    };
    for (const BrokenLayout& c : cases) {
        SCOPED_TRACE(c.Layer);
        // A fresh tree for each case keeps removals from one case out of the next.
        nlohmann::json tree = uitest::ShippedLayerTree(c.Layer);
        // Building the untouched layout first shows that the later failure comes from the removed
        // parts and not from the way the screen is set up here.
        EXPECT_NO_THROW(build(c.Type, c.Layer, tree));
        for (const std::string& path : c.Removed) {
            Remove(tree, path);
        }
        // Caught by hand because the message is examined. An exception of another type leaves the
        // test body and fails it.
        try {
            build(c.Type, c.Layer, tree);
            ADD_FAILURE() << "the screen was built";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            // A position of 0 means that the message begins with this text, not merely that it
            // contains it.
            EXPECT_EQ(
                message.find("content/Scenes/AppLoaddingScene.json: 'UI Root/" + std::string(c.Layer) + "'"),
                0u)
                << message;
            // Each part is searched for separately, so their order in the message is free here.
            // For GameBaseLayer the pieces are "'GameBaseLayer/CoinLabel' is missing" and the same
            // for DistanceLabel.
            for (const std::string& path : c.Removed) {
                EXPECT_NE(message.find("'" + std::string(c.Layer) + "/" + path + "' is missing"),
                          std::string::npos)
                    << message;
            }
        }
    }
}

void Write(const fs::path& file, const nlohmann::json& json) {
    // The stream closes when the function returns, so the file is complete before the game is
    // started on it.
    std::ofstream out(file, std::ios::trunc);
    out << json.dump();
}

TEST(ScreenLayouts, AScoreLayoutMissingThreePartsStopsTheGameAtStartUp) {
    TempDir content;
    TempDir data;
    // The game gets a copy to read, so the edit below leaves the shipped content as it was for
    // other tests.
    fs::copy(TAGALONG_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    const fs::path scenePath = content.Path() / "Scenes/AppLoaddingScene.json";
    // The temporary input stream is closed at the end of this statement, before Write truncates
    // the same file.
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(scenePath));
    nlohmann::json* score = nullptr;
    for (nlohmann::json& object : scene["Objects"]) {
        if (object["Name"] == "UiManager") {
            // Points into `scene`, so the removals below change the document that is then written
            // back.
            score = Node(object, "UI Root/ScoreLayer");
        }
    }
    ASSERT_NE(score, nullptr);
    // The third path takes out a whole mission row, which is reported differently from a single
    // part: as a count of the rows left.
    for (const char* path : {"Card", "Best", "ActiveMissions/MissionItem2"}) {
        Remove(*score, path);
    }
    Write(scenePath, scene);
    const GameRun run = RunGame({"--frames", "200", "--content", content.Path(), "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    // The expected name starts with "content/" although the game reads from a temporary folder, so
    // the message must not give the path on disk.
    EXPECT_NE(run.Output.find("broken content: content/Scenes/AppLoaddingScene.json"), std::string::npos)
        << run.Output;
    // One continuous string, so unlike the test above this also fixes the order: Card, Best, then
    // the rows, where removing MissionItem2 leaves 2 of 3.
    EXPECT_NE(
        run.Output.find("'UI Root/ScoreLayer': the layout's parts are not all there: 'ScoreLayer/Card' "
                        "is missing, 'ScoreLayer/Best' is missing, 'ScoreLayer/ActiveMissions' has 2 of "
                        "its 3 rows"),
        std::string::npos)
        << run.Output;
}

} // namespace
