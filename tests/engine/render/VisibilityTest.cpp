// Whether a renderer is visible to the active cameras, asked without drawing: inside the
// view, behind the camera, past its far plane, off to a side, or seen by a second camera.
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <ostream>

namespace {

// Places a box around cameras at the origin and asks its renderer whether it is visible. The cases
// run with one camera looking along +z, and a separate test adds a second camera and switches
// cameras, renderers and objects on and off. No frame is stepped between a change and the
// question, so IsVisible has to answer from the current state of the world.
struct VisibilityCase {
    const char* Name;
    glm::vec3 Position;
    float Scale;
    bool Visible;
    friend void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.Name; }
};

class RendererVisibility : public enginetest::EngineTest,
                           public ::testing::WithParamInterface<VisibilityCase> {
protected:
    engine::MeshRenderer* AddBox(const glm::vec3& position, float scale) {
        engine::GameObject* object = World().CreateGameObject("Box");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(glm::vec3(scale));
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        return renderer;
    }
    // The camera stays at the origin and only its rotation in degrees varies. The clip planes are
    // fixed at 0.3 and 100 because the cases place boxes relative to them.
    engine::Camera* AddCamera(const glm::vec3& euler) {
        engine::GameObject* object = World().CreateGameObject("Camera");
        object->GetTransform().SetEulerAngles(euler);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetClipPlanes(0.3f, 100.0f);
        return camera;
    }
};

TEST_P(RendererVisibility, OneCameraLookingAlongZ) {
    AddCamera({0, 0, 0});
    EXPECT_EQ(AddBox(GetParam().Position, GetParam().Scale)->IsVisible(), GetParam().Visible);
}

// The far plane is at 100, so a box at 150 is out. The large box spans x from 5 to 35 although its
// centre is at 20. The box around the camera has its centre before the near plane but reaches to z
// 2.
INSTANTIATE_TEST_SUITE_P(Places, RendererVisibility,
                         ::testing::Values(VisibilityCase{"Ahead", {0, 0, 10}, 1, true},
                                           VisibilityCase{"Behind", {0, 0, -10}, 1, false},
                                           VisibilityCase{"PastTheFarPlane", {0, 0, 150}, 1, false},
                                           VisibilityCase{"FarOffToTheSide", {60, 0, 10}, 1, false},
                                           // Its centre is outside the view, but its edge reaches in.
                                           VisibilityCase{"LargeAndPartlyIn", {20, 0, 10}, 30, true},
                                           VisibilityCase{"StraddlingTheCamera", {0, 0, 0}, 4, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RendererVisibility, ASecondCameraOrADisabledRendererDecides) {
    AddCamera({0, 0, 0});
    engine::MeshRenderer* behind = AddBox({0, 0, -10}, 1);
    EXPECT_FALSE(behind->IsVisible());
    // Turned half way round, this camera looks along -z at the box; the first one stays enabled
    // and still misses it.
    engine::Camera* back = AddCamera({0, 180, 0});
    EXPECT_TRUE(behind->IsVisible()) << "the camera turned around sees it";
    back->SetEnabled(false);
    EXPECT_FALSE(behind->IsVisible());

    // This box stands in the first camera's view, so its place cannot be what hides it.
    engine::MeshRenderer* ahead = AddBox({0, 0, 10}, 1);
    ahead->SetEnabled(false);
    EXPECT_FALSE(ahead->IsVisible());
    // Enabled again first, so that the last check depends on the inactive object alone.
    ahead->SetEnabled(true);
    ahead->GetGameObject()->SetActive(false);
    EXPECT_FALSE(ahead->IsVisible());
}

} // namespace
