// The camera's screen mapping, without GL: world points land where the rays through
// their pixels pass, the screen's origin is its bottom-left corner, and the main camera
// is the first that draws to the screen.
#include "engine/render/Camera.h"

#include "engine/EngineFixture.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using enginetest::EngineTest;

// Checks the camera's projection against its inverse and against values worked out by hand, then
// the choice of main camera. MakeCamera gives the round-trip test a moved and turned camera, so
// errors in the view transform can't hide behind an identity pose. The other tests add cameras
// left at their default pose, which keeps the expected numbers simple.
class RenderCameraTest : public EngineTest {
protected:
    engine::Camera* MakeCamera() {
        engine::GameObject* object = World().CreateGameObject("Camera");
        object->GetTransform().SetPosition({2.0f, 3.0f, -8.0f});
        object->GetTransform().SetEulerAngles({12.0f, 25.0f, 0.0f});
        engine::Camera* camera = object->AddComponent<engine::Camera>();
        camera->SetPixelSize(540, 960);
        camera->SetFieldOfView(55.0f);
        return camera;
    }
};

TEST_F(RenderCameraTest, WorldToScreenAndScreenToRayAgree) {
    engine::Camera* camera = MakeCamera();
    const engine::Transform& eye = *camera->GetTransform();
    // Offsets are in the camera's own space, with positive z so that each point lies in front of
    // it.
    for (const glm::vec3 offset : {glm::vec3(0, 0, 10), glm::vec3(1.5f, -2, 6), glm::vec3(-3, 4, 20)}) {
        const glm::vec3 world = eye.TransformPoint(offset);
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Screen z is depth along the camera's forward axis, not distance from the eye: (-3, 4,
        // 20) gives 20, though it is about 20.6 away.
        EXPECT_NEAR(screen.z, offset.z, 1e-3f);
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        // Unit length lets the dot product below serve as a distance along the ray.
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
        // The ray passes through the world point.
        const float along = glm::dot(world - ray.Origin, ray.Direction);
        EXPECT_GT(along, 0.0f);
        EXPECT_LT(glm::distance(ray.GetPoint(along), world), 1e-3f)
            << "offset " << offset.x << "," << offset.y;
    }
}

TEST_F(RenderCameraTest, ScreenOriginIsBottomLeftAndForwardIsPlusZ) {
    engine::GameObject* object = World().CreateGameObject("Camera");
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    camera->SetPixelSize(540, 960);
    const glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 5.0f});
    // A point straight ahead lands mid-screen: 540 / 2 = 270 and 960 / 2 = 480.
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    const glm::vec3 upRight = camera->WorldToScreenPoint({1.0f, 1.0f, 5.0f});
    EXPECT_GT(upRight.x, 270.0f);
    EXPECT_GT(upRight.y, 480.0f);
    const engine::Ray corner = camera->ScreenPointToRay({0.0f, 0.0f});
    EXPECT_LT(corner.Direction.x, 0.0f);
    EXPECT_LT(corner.Direction.y, 0.0f);
    EXPECT_GT(corner.Direction.z, 0.0f);
    // Rays start on the near plane, not at the eye; with the camera unmoved and unturned, that
    // plane's distance is the origin's z.
    EXPECT_NEAR(corner.Origin.z, camera->NearClipPlane(), 1e-4f);
}

TEST_F(RenderCameraTest, MainCameraIsTheFirstEnabledOneThatDrawsToTheScreen) {
    engine::Camera* toTexture = World().CreateGameObject("View")->AddComponent<engine::Camera>();
    toTexture->SetTargetTexture(std::make_shared<engine::RenderTexture>(500, 500));
    EXPECT_EQ(toTexture->PixelWidth(), 500);
    EXPECT_EQ(toTexture->PixelHeight(), 500);
    engine::Camera* disabled = World().CreateGameObject("Off")->AddComponent<engine::Camera>();
    disabled->SetEnabled(false);
    // One camera draws to a texture and the other is disabled, so neither qualifies.
    EXPECT_EQ(engine::Camera::Main(World()), nullptr);
    engine::Camera* screen = World().CreateGameObject("Main")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(World()), screen);
    // Without its target the earliest camera qualifies, and displaces the one returned just
    // before.
    toTexture->SetTargetTexture(nullptr);
    EXPECT_EQ(engine::Camera::Main(World()), toTexture);
}

} // namespace
