// The orbit rig against its closed forms: the camera stands `distance` behind the target
// along the view the tilt and yaw give and looks straight at it; what the rig shows eases
// towards what was asked by exp(-t / damping) whatever the frame rate; JumpTo lands exactly.
#include "engine/camera/OrbitCameraRig.h"

#include "engine/EngineFixture.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using enginetest::EngineTest;
using enginetest::SteppingBackend;

// One tolerance on the distance covers all three axes, and `what` tells which of several checks in
// a test failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

// The direction a camera tilted down by `tilt` and turned by `yaw` (degrees) looks along.
glm::vec3 ViewDirection(float tilt, float yaw) {
    const float t = glm::radians(tilt);
    const float y = glm::radians(yaw);
    // The result has length 1, so multiplying it by a distance gives the offset from the camera to
    // the target. Tilt 45 and yaw 0 give about (0, -0.71, 0.71); a yaw of 90 turns the level part
    // from +z to +x.
    return {std::cos(t) * std::sin(y), -std::sin(t), std::cos(t) * std::cos(y)};
}

class OrbitCameraRigTest : public EngineTest {
protected:
    // A rig with its camera on a child, booted with frames of `frameSeconds`.
    engine::OrbitCameraRig& MakeRig(double frameSeconds, float damping, float yaw = 0.0f) {
        // The engine is started by the first call of a test; later calls reuse it and change the
        // frame time alone.
        if (!m_device) {
            engine::RegisterEngineComponents();
            auto device = std::make_unique<SteppingBackend>(frameSeconds);
            // Taken before the device is moved into the engine, which owns it from then on. The
            // pointer is for changing the frame time and must not be deleted.
            m_device = device.get();
            Engine(std::move(device));
        }
        m_device->Seconds = frameSeconds;
        const nlohmann::json tree = {
            {"Name", "Rig"},
            {"Components",
             {{{"Type", "OrbitCameraRig"},
               {"Target", {0, 0, 0}},
               {"Distance", 10},
               {"Tilt", 45},
               {"Yaw", yaw},
               {"Damping", damping}}}},
            {"Children", {{{"Name", "Eye"}, {"Components", {{{"Type", "Camera"}}}}}}}};
        engine::GameObject* rig = Test().InstantiateTree(tree);
        // One frame boots the rig before it is handed out, so a test's own settings come after its
        // start.
        Step();
        return *rig->GetComponent<engine::OrbitCameraRig>();
    }
    void Remove(engine::OrbitCameraRig& rig) {
        World().Destroy(rig.GetGameObject());
        // Lets the destruction go through before the next rig is made, so the next case does not
        // meet the old camera.
        Step();
    }

private:
    SteppingBackend* m_device = nullptr;
};

TEST_F(OrbitCameraRigTest, TheCameraStandsDistanceBehindTheTargetAndLooksAtIt) {
    struct Case {
        glm::vec3 Target;
        float Distance;
        float Tilt;
        float Yaw;
    };
    // The cases include a level view, a negative yaw and yaws of 180 and beyond, where a wrong
    // sign in a sine or cosine would show.
    const Case cases[] = {
        {{0, 0, 0}, 10, 45, 0},   {{3, 1, -2}, 25, 60, 0}, {{-4, 0, 7}, 6, 30, 90},
        {{1, 2, 3}, 40, 80, -35}, {{0, 0, 0}, 12, 0, 180}, {{5, -1, 0}, 3.5f, 15, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tilt " + std::to_string(c.Tilt) + " yaw " + std::to_string(c.Yaw));
        engine::OrbitCameraRig& rig = MakeRig(1.0 / 60.0, 0.25f, c.Yaw);
        // Distance and tilt are set before JumpTo, which takes them over at once along with the
        // target. Set afterwards, they would ease in over the following frames.
        rig.SetDistance(c.Distance);
        rig.SetTilt(c.Tilt);
        rig.JumpTo(c.Target);
        const engine::Camera* camera = rig.GetCamera();
        ASSERT_NE(camera, nullptr);
        const engine::Transform& eye = *camera->GetTransform();
        const glm::vec3 forward = ViewDirection(c.Tilt, c.Yaw);
        ExpectNear(eye.Forward(), forward, 1e-5f, "forward");
        // The tolerance grows with the distance, as rounding does: 0.01 at distance 10 and 0.04 at
        // 40.
        ExpectNear(eye.Position(), c.Target - forward * c.Distance, 1e-3f * c.Distance, "camera");
        // The target is in the middle of the picture, `distance` in front.
        const glm::vec3 screen = camera->WorldToScreenPoint(c.Target);
        EXPECT_NEAR(screen.x, camera->PixelWidth() / 2.0f, 0.05f);
        EXPECT_NEAR(screen.y, camera->PixelHeight() / 2.0f, 0.05f);
        EXPECT_NEAR(screen.z, c.Distance, 1e-3f * c.Distance);
        Remove(rig);
    }
}

TEST_F(OrbitCameraRigTest, TheGapsCloseByExpOfMinusTimeOverDampingAtAnyFrameRate) {
    constexpr float Damping = 0.4f;
    const glm::vec3 from(0.0f, 0.0f, 0.0f);
    const glm::vec3 to(6.0f, -2.0f, 9.0f);
    for (const double frame : {1.0 / 60.0, 1.0 / 20.0, 0.1}) {
        for (const int frames : {1, 3, 12}) {
            SCOPED_TRACE("frame " + std::to_string(frame) + " s, " + std::to_string(frames) + " frames");
            engine::OrbitCameraRig& rig = MakeRig(frame, Damping);
            rig.SetDistance(10.0f);
            rig.SetTilt(45.0f);
            // Fixes where the ease starts: target at `from`, distance 10, tilt 45. The setters
            // below then open the gaps that the frames close.
            rig.JumpTo(from);
            rig.SetTarget(to);
            rig.SetDistance(30.0f);
            rig.SetTilt(70.0f);
            Step(frames);
            // The share of each gap that is left. Each frame multiplies it by exp(-frame /
            // Damping), so only the total time counts. Twelve frames of 0.1 s give exp(-3), about
            // 0.05, and the distance stands at 30 - 20 * 0.05, about 29.
            const float keep = std::exp(-static_cast<float>(frame * frames) / Damping);
            ExpectNear(rig.CurrentTarget(), to + (from - to) * keep, 1e-4f, "target");
            EXPECT_NEAR(rig.CurrentDistance(), 30.0f + (10.0f - 30.0f) * keep, 1e-4f);
            EXPECT_NEAR(rig.CurrentTilt(), 70.0f + (45.0f - 70.0f) * keep, 1e-4f);
            // The camera shows the eased values.
            const engine::Transform& eye = *rig.GetCamera()->GetTransform();
            // Built from the eased values and not the asked ones, so a camera that ran ahead of
            // them or lagged behind would fail. The yaw is 0, as MakeRig was given none.
            ExpectNear(eye.Position(),
                       rig.CurrentTarget() - ViewDirection(rig.CurrentTilt(), 0.0f) * rig.CurrentDistance(),
                       1e-3f, "camera");
            Remove(rig);
        }
    }
}

TEST_F(OrbitCameraRigTest, WithoutDampingTheRigIsWhereItWasAskedAfterOneFrame) {
    // With a damping of 0 the time cannot be divided by it, so this is a case of its own. The
    // whole gap closes in one frame, and the values are compared exactly.
    engine::OrbitCameraRig& rig = MakeRig(1.0 / 60.0, 0.0f);
    rig.SetTarget({4.0f, 0.0f, -3.0f});
    rig.SetDistance(7.0f);
    rig.SetTilt(20.0f);
    Step();
    EXPECT_EQ(rig.CurrentTarget(), glm::vec3(4.0f, 0.0f, -3.0f));
    EXPECT_EQ(rig.CurrentDistance(), 7.0f);
    EXPECT_EQ(rig.CurrentTilt(), 20.0f);
}

TEST_F(OrbitCameraRigTest, JumpToLandsExactlyInTheMiddleOfAnEaseAndStaysThere) {
    engine::OrbitCameraRig& rig = MakeRig(1.0 / 30.0, 0.5f);
    rig.SetTarget({20.0f, 0.0f, 20.0f});
    rig.SetDistance(40.0f);
    rig.SetTilt(10.0f);
    // Four frames of 1/30 s against a damping of 0.5 leave exp(-0.27), about three quarters of
    // each gap, so the jump interrupts a real ease.
    Step(4);
    ASSERT_NE(rig.CurrentTarget(), rig.Target()) << "the rig was still on its way";
    rig.SetDistance(15.0f);
    rig.SetTilt(55.0f);
    const glm::vec3 there(-3.0f, 1.0f, 8.0f);
    rig.JumpTo(there);
    // The first pass checks before any frame has run, so JumpTo must move the camera itself; the
    // later ones show that nothing of the old ease pulls it away.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(rig.CurrentTarget(), there);
        EXPECT_EQ(rig.CurrentDistance(), 15.0f);
        EXPECT_EQ(rig.CurrentTilt(), 55.0f);
        ExpectNear(rig.GetCamera()->GetTransform()->Position(), there - ViewDirection(55.0f, 0.0f) * 15.0f,
                   1e-4f, "camera");
        Step();
    }
}

} // namespace
