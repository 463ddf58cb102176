// Particle systems without GL: emission by rate and burst, stopping and running out,
// looping cycles, scaled time, activation, the fixed capacity, motion in local and world
// space, seeded scatter, and the fields read from content.
#include "engine/render/ParticleSystem.h"

#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/Allocations.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace {

using enginetest::EngineTest;

// The tests count time in frames of a sixtieth of a second, so this must match the length of a
// frame that Step runs. Most build a stopped system with AddSystem, set the fields under test,
// call Play and move time on with Seconds, then read the particle count, positions or velocities.
// Play emits the burst at once, which lets several tests read particles before any frame has run.
// The later tests fill a system from JSON instead, through Load or a scene file.
constexpr int FramesPerSecond = 60;

class ParticleSystemTest : public EngineTest {
protected:
    // A system that is not playing yet: no burst, 10 particles a second, 5 s cycles, long lives.
    engine::ParticleSystem* AddSystem(const std::string& name = "Fx") {
        engine::GameObject* object = World().CreateGameObject(name);
        engine::ParticleSystem* system = object->AddComponent<engine::ParticleSystem>();
        // The component may already have started playing when it was added, as play on awake does
        // on an active object. Stop ends that and Clear removes what it emitted; Clear alone would
        // leave it playing.
        system->Stop();
        system->Clear();
        system->SetEmissionRate(10.0f);
        // Far longer than any test runs, so unless a test shortens it no particle dies and the
        // count equals the number emitted.
        system->SetStartLifetime(100.0f);
        return system;
    }
    // Rounds to the nearest frame: 0.25 s is 15 frames. The added half keeps a product that falls
    // just under a whole number from losing a frame in the cast.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
};

// The first second, before Play, must emit nothing and must not be made up for afterwards. The
// tolerance of one particle allows for an emission that falls on the frame at the edge of a
// second.
TEST_F(ParticleSystemTest, EmitsAtItsRateOnlyWhilePlaying) {
    engine::ParticleSystem* system = AddSystem();
    Seconds(1.0f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    Seconds(1.0f);
    EXPECT_NEAR(static_cast<double>(system->ParticleCount()), 10.0, 1.0);
    Seconds(1.0f);
    EXPECT_NEAR(static_cast<double>(system->ParticleCount()), 20.0, 1.0);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesRunOutAndClearRemovesThem) {
    engine::ParticleSystem* system = AddSystem();
    system->SetStartLifetime(1.0f);
    system->Play();
    Seconds(0.5f);
    const std::size_t alive = system->ParticleCount();
    ASSERT_GT(alive, 0u);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    // Half a second of emission and this quarter leave the oldest particle younger than its 1 s
    // life, so the count may neither fall nor grow.
    Seconds(0.25f);
    EXPECT_EQ(system->ParticleCount(), alive);
    // Now 1.25 s have passed since Stop, longer than a full life, so even the youngest particle is
    // gone.
    Seconds(1.0f);
    EXPECT_EQ(system->ParticleCount(), 0u);

    system->Play();
    Seconds(0.5f);
    ASSERT_GT(system->ParticleCount(), 0u);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0u);
    // Clear removes particles only; it does not end the playing state as Stop does.
    EXPECT_TRUE(system->IsPlaying());
}

// With the rate at 0 the burst is the only source, so the count tells how many cycles have
// started. The first Play gives 4 with no frame run, and the second adds none.
TEST_F(ParticleSystemTest, PlayWhilePlayingDoesNotRestartTheCycle) {
    engine::ParticleSystem* system = AddSystem();
    system->SetEmissionRate(0.0f);
    system->SetBurstCount(4);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 4u);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 4u);
    // Stop then Play starts a new cycle, with its burst.
    system->Stop();
    system->Play();
    // Stop left the first four alive, so the new burst makes 4 + 4.
    EXPECT_EQ(system->ParticleCount(), 8u);
}

TEST_F(ParticleSystemTest, BurstsAtTheStartOfEveryLoopedCycle) {
    engine::ParticleSystem* system = AddSystem();
    system->SetEmissionRate(0.0f);
    system->SetBurstCount(5);
    system->SetDuration(1.0f);
    system->Play();
    // Cycles begin at 0, 1 and 2 s, which makes 3 bursts of 5. Ending in the middle of the third
    // keeps the count clear of frame rounding at a cycle's edge.
    Seconds(2.5f);
    EXPECT_EQ(system->ParticleCount(), 15u);
}

// IsEmitting and IsPlaying end at different times: emission stops with the 1 s cycle, while
// playing lasts until the last particle has died.
TEST_F(ParticleSystemTest, WithoutLoopEmissionEndsWithTheCycleAndPlayingWithTheLastParticle) {
    engine::ParticleSystem* system = AddSystem();
    system->SetLoop(false);
    system->SetDuration(1.0f);
    system->SetStartLifetime(0.5f);
    system->Play();
    Seconds(0.9f);
    EXPECT_TRUE(system->IsEmitting());
    // At 1.1 s the cycle is over, but particles born in its last 0.4 s are still within their 0.5
    // s life.
    Seconds(0.2f);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_GT(system->ParticleCount(), 0u);
    // At 1.7 s the youngest, born by 1.0 s, has been dead since 1.5 s at the latest, and the
    // system has stopped playing without a call to Stop.
    Seconds(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, TurningLoopOffRunsOutTheCurrentCycle) {
    engine::ParticleSystem* system = AddSystem();
    system->SetDuration(1.0f);
    system->Play();
    Seconds(1.5f);
    // Halfway through the second cycle. That cycle still runs to its end at 2 s, so the checks
    // fall on either side of it, at 1.9 s and 2.1 s.
    system->SetLoop(false);
    Seconds(0.4f);
    EXPECT_TRUE(system->IsEmitting());
    Seconds(0.2f);
    EXPECT_FALSE(system->IsEmitting());
    const std::size_t total = system->ParticleCount();
    // Two whole cycles at 10 a second. The long life keeps them all, so the unchanged total a
    // second later shows that nothing more was emitted.
    EXPECT_NEAR(static_cast<double>(total), 20.0, 1.0);
    Seconds(1.0f);
    EXPECT_EQ(system->ParticleCount(), total);
}

// At 10 particles a second, the count expected after one unscaled second is ten times the scale, 0
// when time stands still.
struct TimeScaleCase {
    float Scale;
    double ParticlesAfterOneSecond;
    friend void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << "scale " << c.Scale; }
};

class ParticleTimeScaleTest : public ParticleSystemTest,
                              public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(ParticleTimeScaleTest, RunsOnScaledTime) {
    engine::ParticleSystem* system = AddSystem();
    system->SetStartSpeed(1.0f);
    // With no cone angle the particles fly straight along z, so a particle's z is its age in
    // scaled seconds times the speed of 1.
    system->SetShapeAngle(0.0f);
    system->Play();
    engine::Time::SetTimeScale(GetParam().Scale);
    Seconds(1.0f);
    EXPECT_NEAR(static_cast<double>(system->ParticleCount()), GetParam().ParticlesAfterOneSecond, 1.0);
    // At scale 0 there is no particle to measure.
    if (system->ParticleCount() > 0) {
        // The oldest, born after the first tenth of a scaled second, has flown the rest of
        // it at speed 1 along Forward.
        float farthest = 0.0f;
        // Takes the largest z instead of a fixed index, so the test does not depend on the order
        // in which particles are stored.
        for (const engine::ParticleSystem::Particle& particle : system->Particles()) {
            farthest = std::max(farthest, particle.Position.z);
        }
        // Scale 0.5 gives 0.5 - 0.1 = 0.4 and scale 2 gives 1.9.
        EXPECT_NEAR(farthest, GetParam().Scale - 0.1f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ParticleTimeScaleTest,
                         ::testing::Values(TimeScaleCase{0.0f, 0.0}, TimeScaleCase{0.5f, 5.0},
                                           TimeScaleCase{2.0f, 20.0}));

TEST_F(ParticleSystemTest, PlayOnAwakePlaysOnActivationAndDeactivationClears) {
    engine::GameObject* object = World().CreateGameObject("Fx");
    // Inactive before the component is added, so that it does not play yet and the burst count set
    // below is in place when activation starts it.
    object->SetActive(false);
    engine::ParticleSystem* system = object->AddComponent<engine::ParticleSystem>();
    system->SetBurstCount(3);
    EXPECT_FALSE(system->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 3u);
    object->SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0u);

    // The burst count is still 3 here, so only this flag keeps the second activation from playing.
    system->SetPlayOnAwake(false);
    object->SetActive(true);
    EXPECT_FALSE(system->IsPlaying());
}

// The burst of 20 asks for four times the capacity and is cut to 5. At 1000 a second about 16 more
// are due in each frame, so the limit is under pressure throughout.
TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsCapacityAndSimulatesWithoutAllocating) {
    engine::ParticleSystem* system = AddSystem();
    system->SetMaxParticles(5);
    system->SetBurstCount(20);
    system->SetEmissionRate(1000.0f);
    // Three frames of life, so the frames counted below include particles dying and being
    // replaced.
    system->SetStartLifetime(0.05f);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 5u);
    // One ordinary frame runs before allocations are counted.
    Step();
    EXPECT_LE(system->ParticleCount(), 5u);
    // Simulate is called directly so that the count covers the particle system's own work and not
    // the rest of an engine frame.
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 30; ++i) {
                      system->Simulate(1.0f / 60.0f);
                  }
              }),
              0);
    EXPECT_EQ(system->MaxParticles(), 5u);
}

// Particle.Position is relative to the object in local space and absolute in world space. Both
// systems fly for 0.5 s at speed 2, one unit along z, before the objects move.
TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndWorldParticlesStayBehind) {
    engine::ParticleSystem* local = AddSystem("Local");
    engine::ParticleSystem* world = AddSystem("World");
    for (engine::ParticleSystem* system : {local, world}) {
        system->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
        system->SetEmissionRate(0.0f);
        system->SetBurstCount(1);
        system->SetShapeAngle(0.0f);
        system->SetStartSpeed(2.0f);
    }
    world->SetWorldSpace(true);
    local->Play();
    world->Play();
    Seconds(0.5f);
    // Moved with no frame run afterwards: neither stored position may change, though the local one
    // now means a different place in the world.
    for (engine::ParticleSystem* system : {local, world}) {
        system->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    }
    ASSERT_EQ(local->ParticleCount(), 1u);
    ASSERT_EQ(world->ParticleCount(), 1u);
    const glm::vec3 near(0.0f, 0.0f, 1.0f);
    const glm::vec3 localAt = local->Particles()[0].Position;
    EXPECT_NEAR(glm::distance(localAt, near), 0.0f, 0.05f) << localAt.z;
    const glm::vec3 worldAt = world->Particles()[0].Position;
    // The starting point (1, 2, 3) plus one unit along z, with nothing of the move to x = 10.
    EXPECT_NEAR(glm::distance(worldAt, glm::vec3(1.0f, 2.0f, 4.0f)), 0.0f, 0.05f) << worldAt.z;
}

TEST_F(ParticleSystemTest, GravityModifierPullsDownInTheWorldEvenWhenTheObjectIsTurned) {
    engine::ParticleSystem* system = AddSystem();
    // A quarter turn about z makes the object's own y axis lie along the world's x. Gravity
    // applied in local axes without turning it back would show up as movement in x.
    system->GetTransform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    system->SetEmissionRate(0.0f);
    system->SetBurstCount(1);
    system->SetStartSpeed(0.0f);
    system->SetGravityModifier(1.0f);
    system->Play();
    Seconds(1.0f);
    ASSERT_EQ(system->ParticleCount(), 1u);
    // Particles are local here, so the position is brought into the world before it is compared.
    const glm::vec3 world = system->GetTransform()->TransformPoint(system->Particles()[0].Position);
    EXPECT_NEAR(world.x, 0.0f, 0.01f);
    // A fall from rest covers half of g times t squared, 4.905 after 1 s. Stepping in sixtieths
    // can be off by about 0.08, which the tolerance covers.
    EXPECT_NEAR(world.y, -0.5f * 9.81f, 0.2f);
}

TEST_F(ParticleSystemTest, ParticlesLeaveInsideTheConeAndTwoSystemsScatterDifferently) {
    engine::ParticleSystem* first = AddSystem("First");
    engine::ParticleSystem* second = AddSystem("Second");
    for (engine::ParticleSystem* system : {first, second}) {
        system->SetEmissionRate(0.0f);
        system->SetBurstCount(50);
        system->SetShapeAngle(30.0f);
        system->SetStartSpeed(3.0f);
        system->Play();
        // Read straight after Play, so these are the starting velocities, before any frame could
        // change them.
        for (const engine::ParticleSystem::Particle& particle : system->Particles()) {
            EXPECT_NEAR(glm::length(particle.Velocity), 3.0f, 1e-3f);
            // The z share of the direction is the cosine of its angle to the axis, so within 30
            // degrees it is at least 0.866. The small slack is for float rounding.
            EXPECT_GE(particle.Velocity.z / 3.0f, std::cos(glm::radians(30.0f)) - 1e-4f);
        }
    }
    // Same settings, different directions: two systems in one engine must not repeat each other's
    // scatter.
    EXPECT_NE(first->Particles()[0].Velocity, second->Particles()[0].Velocity);
}

TEST_F(ParticleSystemTest, TheSameSeedScattersTheSameWay) {
    // Returns the velocity by value, so it can still be compared once the second engine exists.
    const auto firstVelocity = [this] {
        engine::ParticleSystem* system = AddSystem();
        system->SetBurstCount(1);
        system->Play();
        return system->Particles()[0].Velocity;
    };
    const glm::vec3 once = firstVelocity();
    // A second engine with the same seed, in place of this test's engine.
    const TempDir data;
    engine::EngineSettings settings;
    settings.DataPath = data.Path();
    engine::Engine other(std::move(settings));
    engine::GameObject* object = other.GetWorld().CreateGameObject("Fx");
    engine::ParticleSystem* system = object->AddComponent<engine::ParticleSystem>();
    // The steps of AddSystem by hand, since that helper creates its objects in the fixture's
    // world. The rate and lifetime are left out because the burst is read before any frame runs.
    system->Stop();
    system->Clear();
    system->SetBurstCount(1);
    system->Play();
    // Compared exactly: the same seed must give the same numbers, not merely close ones.
    EXPECT_EQ(system->Particles()[0].Velocity, once);
}

// Set and Read are plain function pointers, which lambdas without captures convert to. Read
// returns a float for every field, so one test body serves the whole-number fields too.
struct BadValueCase {
    const char* Name;
    void (*Set)(engine::ParticleSystem&);
    float (*Read)(const engine::ParticleSystem&);
    friend void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.Name; }
};

class ParticleBadValueTest : public ParticleSystemTest, public ::testing::WithParamInterface<BadValueCase> {};

// A setter given a value out of range keeps the old value and logs, and does not throw. Load
// treats bad content more strictly, as ParticleBadFieldTest shows.
TEST_P(ParticleBadValueTest, IsLoggedAndIgnored) {
    engine::ParticleSystem* system = AddSystem();
    const float before = GetParam().Read(*system);
    GetParam().Set(*system);
    EXPECT_EQ(GetParam().Read(*system), before);
    EXPECT_TRUE(engine::Log::Contains("particle system: ignored"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParticleBadValueTest,
    ::testing::Values(
        BadValueCase{"duration", [](engine::ParticleSystem& s) { s.SetDuration(0.0f); },
                     [](const engine::ParticleSystem& s) { return s.Duration(); }},
        BadValueCase{"lifetime", [](engine::ParticleSystem& s) { s.SetStartLifetime(-1.0f); },
                     [](const engine::ParticleSystem& s) { return s.StartLifetime(); }},
        BadValueCase{"size", [](engine::ParticleSystem& s) { s.SetStartSize(-2.0f); },
                     [](const engine::ParticleSystem& s) { return s.StartSize(); }},
        BadValueCase{"rate", [](engine::ParticleSystem& s) { s.SetEmissionRate(-5.0f); },
                     [](const engine::ParticleSystem& s) { return s.EmissionRate(); }},
        BadValueCase{"burst", [](engine::ParticleSystem& s) { s.SetBurstCount(-1); },
                     [](const engine::ParticleSystem& s) { return static_cast<float>(s.BurstCount()); }},
        BadValueCase{"angle", [](engine::ParticleSystem& s) { s.SetShapeAngle(200.0f); },
                     [](const engine::ParticleSystem& s) { return s.ShapeAngle(); }},
        BadValueCase{"capacity", [](engine::ParticleSystem& s) { s.SetMaxParticles(1u << 30); },
                     [](const engine::ParticleSystem& s) { return static_cast<float>(s.MaxParticles()); }}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.Name); });

// The values differ from those AddSystem sets, such as a rate of 40 against 10, so a field that
// Load skipped would show.
TEST_F(ParticleSystemTest, LoadReadsEveryField) {
    const nlohmann::json node = nlohmann::json::parse(R"({
        "Loop": false, "Duration": 2.5, "PlayOnAwake": false, "StartLifetime": 0.75,
        "StartSpeed": 12, "StartSize": 0.3, "StartColor": [1, 0.5, 0.25], "EmissionRate": 40,
        "BurstCount": 6, "GravityModifier": 0.5, "ShapeAngle": 10, "WorldSpace": true,
        "MaxParticles": 64})");
    engine::ParticleSystem* system = AddSystem();
    system->Load(engine::FieldReader(node, "Prefabs/Fx.json"));
    EXPECT_FALSE(system->Loop());
    EXPECT_FLOAT_EQ(system->Duration(), 2.5f);
    EXPECT_FALSE(system->PlayOnAwake());
    EXPECT_FLOAT_EQ(system->StartLifetime(), 0.75f);
    EXPECT_FLOAT_EQ(system->StartSpeed(), 12.0f);
    EXPECT_FLOAT_EQ(system->StartSize(), 0.3f);
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(system->StartColor(), glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_FLOAT_EQ(system->EmissionRate(), 40.0f);
    EXPECT_EQ(system->BurstCount(), 6);
    EXPECT_FLOAT_EQ(system->GravityModifier(), 0.5f);
    EXPECT_FLOAT_EQ(system->ShapeAngle(), 10.0f);
    EXPECT_TRUE(system->WorldSpace());
    EXPECT_EQ(system->MaxParticles(), 64u);
}

TEST_F(ParticleSystemTest, ATextureFieldGivesTheParticlesThatPicture) {
    engine::Texture spark(2, 2);
    spark.SetPixel(0, 0, {1, 1, 0, 1});
    std::filesystem::create_directories(Engine().GetResources().Root() / "Fx");
    // The picture must be on disk before Load, which finds it under the resource root by its path
    // without the extension.
    ASSERT_TRUE(spark.SavePng(Engine().GetResources().Root() / "Fx/Spark.png"));
    engine::ParticleSystem* system = AddSystem();
    system->Load(engine::FieldReader(nlohmann::json::parse(R"({"Texture": "Fx/Spark"})"), "Prefabs/Fx.json"));
    ASSERT_NE(system->GetMaterial(), nullptr);
    ASSERT_NE(system->GetMaterial()->MainTexture(), nullptr);
    // Channels of 0 and 1 survive the PNG's rounding to bytes, so the colour can be compared
    // exactly.
    EXPECT_EQ(system->GetMaterial()->MainTexture()->GetPixel(0, 0), glm::vec4(1, 1, 0, 1));
}

TEST_F(ParticleSystemTest, SceneFileSystemsWakeWithTheirFieldsAndPlayOnAwakeDecides) {
    // Registered before the scene opens, so that the "Type" name in the file can be turned into a
    // component.
    engine::ComponentRegistry::Register<engine::ParticleSystem>("ParticleSystem");
    WriteContent("Scenes/Fx.json", R"({"Objects": [
        {"Name": "Coins", "Components": [{"Type": "ParticleSystem", "BurstCount": 4, "MaxParticles": 16}]},
        {"Name": "Idle", "Components": [{"Type": "ParticleSystem", "PlayOnAwake": false, "BurstCount": 4}]}
    ]})");
    Engine().OpenFirstScene("Fx");
    const engine::ParticleSystem* coins = World().Find("Coins")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(coins->IsPlaying());
    // Exactly the burst from the file, which shows that the fields were read before the system
    // woke and played.
    EXPECT_EQ(coins->ParticleCount(), 4u);
    EXPECT_EQ(coins->MaxParticles(), 16u);
    const engine::ParticleSystem* idle = World().Find("Idle")->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(idle->IsPlaying());
    // This one has a burst of 4 as well, so the empty count comes from PlayOnAwake alone.
    EXPECT_EQ(idle->ParticleCount(), 0u);
}

struct BadFieldCase {
    const char* Json;
    const char* Field;
    friend void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.Json; }
};

class ParticleBadFieldTest : public ParticleSystemTest, public ::testing::WithParamInterface<BadFieldCase> {};

// The message must name both the content file and the field, so that whoever wrote the content can
// find the mistake. An exception of another type is not caught here and fails the test.
TEST_P(ParticleBadFieldTest, StopsWithAContentErrorNamingTheField) {
    const nlohmann::json node = nlohmann::json::parse(GetParam().Json);
    engine::ParticleSystem* system = AddSystem();
    try {
        system->Load(engine::FieldReader(node, "Prefabs/Fx.json"));
        // Reached only when Load accepts the bad value.
        FAIL() << "loaded";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Prefabs/Fx.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().Field), std::string::npos) << message;
    }
}

// Three kinds of mistake: numbers out of range, such as an angle of 190; values of the wrong
// shape, such as a word for a size, two numbers for a colour or 1 for a yes-or-no field; and a
// texture that does not exist.
INSTANTIATE_TEST_SUITE_P(Fields, ParticleBadFieldTest,
                         ::testing::Values(BadFieldCase{R"({"Duration": 0})", "Duration"},
                                           BadFieldCase{R"({"StartLifetime": -1})", "StartLifetime"},
                                           BadFieldCase{R"({"StartSize": "big"})", "StartSize"},
                                           BadFieldCase{R"({"StartColor": [1, 0]})", "StartColor"},
                                           BadFieldCase{R"({"EmissionRate": -3})", "EmissionRate"},
                                           BadFieldCase{R"({"BurstCount": -2})", "BurstCount"},
                                           BadFieldCase{R"({"ShapeAngle": 190})", "ShapeAngle"},
                                           BadFieldCase{R"({"MaxParticles": -1})", "MaxParticles"},
                                           BadFieldCase{R"({"Loop": 1})", "Loop"},
                                           BadFieldCase{R"({"Texture": "Fx/Missing"})", "Texture"}));

} // namespace
