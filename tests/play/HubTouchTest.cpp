// A player's finger on the shipped hub, in the whole-hub view: a drag carries the hub with
// the finger, a tap on the start island frames it, and Escape steps back to the whole hub
// centred on that island again. Touches go through the headless device, the screens' hit
// test, the hub camera and the physics ray cast.
#include "engine/Backend.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiCamera.h"
#include "game/flow/ShippedHub.h"
#include "hub/EduCameraConfig.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

// Starts each test from the settled whole-hub view. The helpers turn world positions into screen
// points and play touches there, so the tests aim at what the camera currently shows rather than
// at fixed pixels.
class HubTouch : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The camera eases from the loading view to the whole hub.
        Step(240);
    }

    engine::HeadlessBackend& Device() {
        return dynamic_cast<engine::HeadlessBackend&>(m_game.Engine().Device());
    }
    const engine::Camera& Camera() {
        return *m_game.World().FindObjectOfType<engine::OrbitCameraRig>()->GetCamera();
    }
    // The start island's view target, where the whole hub is centred.
    glm::vec3 StartIsland() {
        // Island targets start at Level1Slot, so island 0 uses that slot itself and island 2 the
        // one two further on; at() throws if the list is too short.
        const EduCameraConfig& camera = EduManager::Find()->Config.CameraConfig;
        return camera.ThemeTargetPositionList.at(EduCameraConfig::Level1Slot + Game().StartThemeOrCity())
            ->Position();
    }
    // The result holds only for the camera's current pose, so a point has to be computed again
    // once the view has moved.
    glm::vec2 OnScreen(const glm::vec3& world) {
        const glm::vec3 screen = Camera().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    bool OverScreens(glm::vec2 point) { return engine::UiCamera::Main(m_game.World())->IsOverUi(point); }

    // Steps one frame per phase, so a press and its release never land in the same frame.
    void Touch(engine::TouchPhase phase, glm::vec2 at) {
        Device().QueueTouch(0, phase, at);
        Step();
    }
};

TEST_F(HubTouch, ADragCarriesTheWholeHubWithTheFinger) {
    struct Case {
        const char* Name;
        glm::vec2 Drag;
    };
    // Screen y grows upwards, hence -60 for down. The second case starts from wherever the first
    // left the hub, which is why the start point is measured afresh.
    for (const Case& c : {Case{"down", {0, -60}}, Case{"right", {60, 0}}}) {
        SCOPED_TRACE(c.Name);
        const glm::vec2 before = OnScreen(StartIsland());
        const glm::vec2 from = before;
        ASSERT_FALSE(OverScreens(from)) << "the screens cover the island";
        Touch(engine::TouchPhase::Began, from);
        // Moves in quarters: the downward drag passes -15, -30, -45 and -60.
        for (int step = 1; step <= 4; ++step) {
            Touch(engine::TouchPhase::Moved, from + c.Drag * (static_cast<float>(step) / 4.0f));
        }
        Touch(engine::TouchPhase::Ended, from + c.Drag);
        // Measuring after these frames includes any movement that goes on after the finger lifts.
        Step(240);
        const glm::vec2 moved = OnScreen(StartIsland()) - before;
        EXPECT_GT(glm::dot(moved, c.Drag), 0.0f)
            << "the island moved by (" << moved.x << ", " << moved.y << ")";
        // The cross product bounds the sine of the angle between movement and drag to 0.05, about
        // 3 degrees. For the drag (0, -60), a movement of (2, -50) gives 120 against a limit of
        // about 150 and passes; (3, -50) gives 180 and fails.
        EXPECT_LT(std::abs(moved.x * c.Drag.y - moved.y * c.Drag.x),
                  0.05f * glm::length(moved) * glm::length(c.Drag))
            << "the island moved by (" << moved.x << ", " << moved.y << "), not along the drag";
        // A drag must not also count as a tap on the island it began on.
        EXPECT_EQ(Hub().State, EduState::Level0);
    }
}

TEST_F(HubTouch, TappingTheStartIslandFramesItAndEscapeStepsBack) {
    const glm::vec2 island = OnScreen(StartIsland());
    ASSERT_FALSE(OverScreens(island)) << "the screens cover the island";
    Touch(engine::TouchPhase::Began, island);
    Touch(engine::TouchPhase::Ended, island);
    // The state has changed by the frame of the release, while the camera gets 240 more frames to
    // arrive.
    EXPECT_EQ(Hub().State, EduState::Level1);
    EXPECT_EQ(Game().SelectThemeId, Game().StartThemeOrCity());
    Step(240);
    const glm::vec2 framed = OnScreen(StartIsland());
    EXPECT_NEAR(framed.x, Camera().PixelWidth() / 2.0f, 1.0f) << "the island is in the middle of the picture";
    EXPECT_NEAR(framed.y, Camera().PixelHeight() / 2.0f, 1.0f);

    Device().QueueKey(engine::KeyCode::Escape, true);
    Step();
    Device().QueueKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(Hub().State, EduState::Level0);
}

TEST_F(HubTouch, InTheIslandViewTappingAnAnimalFramesAndSelectsIt) {
    const glm::vec2 island = OnScreen(StartIsland());
    Touch(engine::TouchPhase::Began, island);
    Touch(engine::TouchPhase::Ended, island);
    ASSERT_EQ(Hub().State, EduState::Level1);
    Step(240);
    const int animal = Game().StartCharacterId;
    const engine::Transform* slot = EduManager::Find()->GetCharacterTransform(animal);
    ASSERT_NE(slot, nullptr) << "the start animal shows in its slot";
    // Aims half a unit above the slot's origin, scaled with the slot: at a scale of 2 that is one
    // whole unit.
    const glm::vec2 at = OnScreen(slot->Position() + glm::vec3(0.0f, 0.5f, 0.0f) * slot->LossyScale().y);
    // The streamed text is evaluated only when the assertion fails, so the ray cast's result is
    // dereferenced only when a screen covers the point.
    ASSERT_FALSE(OverScreens(at)) << "the screens cover the animal at " << at.x << ", " << at.y << ": "
                                  << engine::UiCamera::Main(m_game.World())->Raycast(at)->Name();
    Touch(engine::TouchPhase::Began, at);
    Touch(engine::TouchPhase::Ended, at);
    EXPECT_EQ(Hub().State, EduState::Level2);
    EXPECT_EQ(Game().SelectCharacterId, animal);
}

} // namespace
