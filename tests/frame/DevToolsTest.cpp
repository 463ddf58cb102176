// The development-only components: the timed Destroy, the development log, the demo
// script that follows a target and the demo ship that a drag pulls.
#include "engine/Backend.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "frame/Destroy.h"
#include "frame/dev/DebugManager.h"
#include "frame/dev/PlayerController.h"
#include "frame/dev/Test1.h"
#include "support/GameHarness.h"

#include <fstream>
#include <glm/geometric.hpp>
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

// A ship at the origin seen by a camera ten units behind it, with one flame under it.
class DemoShip : public ::testing::Test {
protected:
    DemoShip() {
        engine::GameObject* eye = game.World().CreateGameObject("Camera");
        eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        ship = game.World().CreateGameObject("Ship");
        ship->SetActive(false);
        body = ship->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        engine::GameObject* flameObject = game.World().CreateGameObject("Flame", &ship->GetTransform());
        flame = flameObject->AddComponent<engine::ParticleSystem>();
        flame->SetStartLifetime(1.0f);
        ship->AddComponent<PlayerController>();
        ship->SetActive(true);
    }

    void Finger(engine::TouchPhase phase, const glm::vec3& world) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        dynamic_cast<engine::HeadlessBackend&>(game.Engine().Device())
            .QueueTouch(0, phase, {screen.x, screen.y});
        game.Step(2);
    }

    GameHarness game;
    engine::Camera* camera = nullptr;
    engine::GameObject* ship = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::ParticleSystem* flame = nullptr;
};

TEST_F(DemoShip, DriftsRightByTheStepTimeWhileNothingDrags) {
    game.Step(60);
    EXPECT_NEAR(ship->GetTransform().Position().x, 1.0f, 0.02f) << "sixty steps of 1/60 s";
    EXPECT_NEAR(ship->GetTransform().Position().y, 0.0f, 1e-5f);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(flame->StartLifetime(), 1.0f);
}

// A finger far ahead and up pulls the ship at its speed towards the finger and stretches the
// flame by the tilt; far behind it shrinks the flame as much; lifted, the ship stops being
// pulled and the flame takes its own length again.
TEST_F(DemoShip, ADragPullsItAtItsSpeedAndTheFlameFollowsWhereThePointerLeads) {
    Finger(engine::TouchPhase::Began, {30.0f, 4.0f, 0.0f});
    const glm::vec3 pull = body->Velocity();
    EXPECT_NEAR(glm::length(pull), 5.0f, 1e-3f);
    EXPECT_GT(pull.x, 0.0f);
    EXPECT_GT(pull.y, 0.0f);
    EXPECT_NEAR(pull.z, 0.0f, 1e-3f) << "the pointer is taken on the ship's own plane";
    EXPECT_FLOAT_EQ(flame->StartLifetime(), 1.5f);

    Finger(engine::TouchPhase::Moved, {-30.0f, 0.0f, 0.0f});
    EXPECT_LT(body->Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(flame->StartLifetime(), 0.5f);

    Finger(engine::TouchPhase::Ended, {-30.0f, 0.0f, 0.0f});
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(flame->StartLifetime(), 1.0f);
}

} // namespace
