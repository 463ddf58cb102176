// The development-only components: the timed Destroy, the development log and the demo
// script that follows a target.
#include "engine/platform/Application.h"
#include "frame/Destroy.h"
#include "frame/dev/DebugManager.h"
#include "frame/dev/Test1.h"
#include "support/GameHarness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

TEST(DestroyComponent, RemovesItsObjectAfterItsLifetimeOfGameTime) {
    GameHarness game;
    game.FinishStartUp();
    game.Step();
    engine::GameObject* spark = game.World().CreateGameObject("Spark");
    spark->SetActive(false);
    spark->AddComponent<Destroy>()->lifetime = 0.5f;
    spark->SetActive(true);
    const engine::Handle<engine::GameObject> handle(spark);
    game.Step(29);
    EXPECT_TRUE(handle) << "still there before half a second";
    game.Step(2);
    EXPECT_FALSE(handle);
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DevelopmentLog, WritesItsLinesOnlyInADevelopmentBuild) {
    GameHarness game;
    const std::filesystem::path file = game.DataDir() / "Debug.txt";
    const bool development = engine::Application::IsDevelopmentBuild();

    engine::Application::SetDevelopmentBuild(false);
    DebugManager::AddLog("shipped", "0");
    DebugManager::Log();
    EXPECT_FALSE(std::filesystem::exists(file));

    engine::Application::SetDevelopmentBuild(true);
    DebugManager::AddLog("first", "1");
    DebugManager::AddLog("second", "2");
    DebugManager::Log();
    DebugManager::Log();
    EXPECT_NE(Read(file).find("(1)first\n(2)second\n"), std::string::npos);
    EXPECT_EQ(Read(file).find("shipped"), std::string::npos);
    engine::Application::SetDevelopmentBuild(development);
}

// Each write replaces the file with the lines collected so far: an older file's lines, or
// those of the last write, are not kept in front of them.
TEST(DevelopmentLog, EachWriteReplacesTheFile) {
    GameHarness game;
    const std::filesystem::path file = game.DataDir() / "Debug.txt";
    const bool development = engine::Application::IsDevelopmentBuild();
    engine::Application::SetDevelopmentBuild(true);
    std::ofstream(file) << "left by an older game\n";

    DebugManager::AddLog("third", "3");
    DebugManager::Log();
    const std::string first = Read(file);
    EXPECT_EQ(first.find("left by an older game"), std::string::npos);
    EXPECT_TRUE(first.ends_with("(3)third\n")) << first;
    DebugManager::Log();
    EXPECT_EQ(Read(file), first);

    DebugManager::AddLog("fourth", "4");
    DebugManager::Log();
    EXPECT_EQ(Read(file), first + "(4)fourth\n");
    engine::Application::SetDevelopmentBuild(development);
}

TEST(DemoScripts, FollowerTakesTheTargetsXAtEachPhysicsStep) {
    GameHarness game;
    engine::GameObject* target = game.World().CreateGameObject("Target");
    target->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    engine::GameObject* follower = game.World().CreateGameObject("Follower");
    follower->GetTransform().SetPosition({0.0f, 2.0f, 3.0f});
    follower->AddComponent<Test1>()->Target = &target->GetTransform();
    game.Step(2);
    EXPECT_EQ(follower->GetTransform().Position(), glm::vec3(4.0f, 2.0f, 3.0f));
}

} // namespace
