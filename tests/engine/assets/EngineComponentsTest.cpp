// The engine's components built from object trees: every field reaches its component,
// renderers with equal colours share a material unless they name materials of their own,
// and a bad field stops the build with a
// message naming the file, the component and the field.
#include "engine/assets/EngineComponents.h"

#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Gives each test an engine from the shared fixture plus the registered component types, and two
// helpers: Tree writes an object as JSON and Build turns that JSON into live objects in the test's
// world.
class EngineComponentsTest : public enginetest::EngineTest {
protected:
    // The base class sets up first, then the types are registered, all before a test body runs.
    // The trees name their components by "Type", so a Build without this step would have no
    // registered engine types to turn to.
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterEngineComponents();
    }

    // The tree is handed over in memory, so the path is a label rather than a file to open. It
    // comes back at the front of a build error, which the bad-field test looks for.
    engine::GameObject* Build(const json& tree) {
        return engine::SceneBuilder::Instantiate(World(), tree, "content/Prefab/Test.json");
    }

    // Children default to an empty array, so a leaf still carries a "Children" list. Both lists
    // are taken by value and moved into the result, which leaves a caller's own JSON unchanged.
    static json Tree(const std::string& name, json components, json children = json::array()) {
        return {{"Name", name}, {"Components", std::move(components)}, {"Children", std::move(children)}};
    }
};

// Measures the distance between the two vectors over all four parts and allows a millionth.
// Decimals such as 0.1 have no exact float form, so parts that went through JSON are not compared
// bit for bit.
void ExpectVec(const glm::vec4& actual, const glm::vec4& expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-6f)
        << actual.x << " " << actual.y << " " << actual.z;
}

// Builds one rig whose five components and three children cover the fields, then reads them back
// through the components' getters. The last part compares the materials of the three child
// renderers.
TEST_F(EngineComponentsTest, EveryFieldReachesItsComponent) {
    // Ball and Pill both use this JSON unchanged, so their colours are equal part for part.
    const json renderer = {{"Type", "MeshRenderer"}, {"Mesh", "Cylinder"}, {"Color", {0.5, 0.5, 0.5, 1}}};
    // A copy with only the blue part moved from 0.5 to 0.6. That single difference must be enough
    // to give Odd a material apart from the other two.
    json other = renderer;
    other["Color"] = {0.5, 0.5, 0.6, 1};
    // In these nested braces a list whose entries are all pairs starting with a string becomes a
    // JSON object, and other lists become arrays. So {"Mass", 2.5} is a member, while the two
    // constraint names, being plain strings and not pairs, stay an array.
    const json tree =
        Tree("Rig",
             {{{"Type", "Camera"},
               {"FieldOfView", 45},
               {"NearClipPlane", 0.5},
               {"FarClipPlane", 200},
               {"BackgroundColor", {0.1, 0.2, 0.3, 1}}},
              {{"Type", "Light"}, {"Color", {1, 0.5, 0.25}}, {"Intensity", 2}},
              {{"Type", "BoxCollider"}, {"Center", {0, 1, 0}}, {"Size", {2, 3, 4}}, {"IsTrigger", true}},
              {{"Type", "Rigidbody"},
               {"Mass", 2.5},
               {"UseGravity", false},
               {"IsKinematic", true},
               {"Constraints", {"FreezePositionY", "FreezeRotation"}}},
              {{"Type", "AudioSource"}, {"Loop", true}, {"Volume", 0.25}, {"PlayOnAwake", true}}},
             {Tree("Ball", {{{"Type", "SphereCollider"}, {"Radius", 0.75}, {"Enabled", false}}, renderer}),
              Tree("Pill", {{{"Type", "CapsuleCollider"}, {"Radius", 0.2}, {"Height", 3}, {"Direction", "Z"}},
                            renderer}),
              Tree("Odd", {{{"Type", "Rigidbody"}, {"Constraints", 5}}, other})});
    engine::GameObject* rig = Build(tree);

    const auto* camera = rig->GetComponent<engine::Camera>();
    // An ASSERT, because the lines below follow the pointer; a missing camera ends the test here
    // instead of crashing it.
    ASSERT_NE(camera, nullptr);
    // The scalars are compared exactly: 45, 0.5 and 200 all have exact float forms, so no rounding
    // can come between the JSON and the getter.
    EXPECT_EQ(camera->FieldOfView(), 45.0f);
    EXPECT_EQ(camera->NearClipPlane(), 0.5f);
    EXPECT_EQ(camera->FarClipPlane(), 200.0f);
    ExpectVec(camera->BackgroundColor(), {0.1f, 0.2f, 0.3f, 1.0f});
    const auto* light = rig->GetComponent<engine::Light>();
    // A light's colour has three parts. The same 1.0 is added as a fourth part on both sides, so
    // it cancels out and only red, green and blue count.
    ExpectVec(glm::vec4(light->Color(), 1.0f), {1.0f, 0.5f, 0.25f, 1.0f});
    EXPECT_EQ(light->Intensity(), 2.0f);
    const auto* box = rig->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->Center(), glm::vec3(0, 1, 0));
    EXPECT_EQ(box->Size(), glm::vec3(2, 3, 4));
    EXPECT_TRUE(box->IsTrigger());
    // The box's JSON has no "Enabled", so this checks the value a collider gets when the field is
    // left out. Ball's sphere below gives false and covers the other side.
    EXPECT_TRUE(box->Enabled());
    const auto* body = rig->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->Mass(), 2.5f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(body->IsKinematic());
    // A list of names ends up as one mask, with the bits of each named constraint joined by OR.
    EXPECT_EQ(body->Constraints(), engine::FreezePositionY | engine::FreezeRotation);
    const auto* source = rig->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Volume(), 0.25f);
    EXPECT_TRUE(source->PlayOnAwake());
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play without a clip";

    // The children are looked up by the names given in the tree, so this also shows that Build
    // hung them under the rig.
    engine::GameObject* ball = rig->GetTransform().Find("Ball")->GetGameObject();
    const auto* sphere = ball->GetComponent<engine::SphereCollider>();
    EXPECT_EQ(sphere->Radius(), 0.75f);
    EXPECT_FALSE(sphere->Enabled());
    engine::GameObject* pill = rig->GetTransform().Find("Pill")->GetGameObject();
    const auto* capsule = pill->GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(capsule->Radius(), 0.2f);
    EXPECT_EQ(capsule->Height(), 3.0f);
    // The letter form of "Direction" becomes an axis number, Z being 2. The field takes numbers as
    // well, and the FourthAxis case further down shows that 3 is already out of range.
    EXPECT_EQ(capsule->Axis(), 2);
    engine::GameObject* odd = rig->GetTransform().Find("Odd")->GetGameObject();
    // "Constraints" may also be the mask itself as a number. Here 5 is 4 + 1, two bits, and must
    // equal the X and Z position bits joined.
    EXPECT_EQ(odd->GetComponent<engine::Rigidbody>()->Constraints(),
              engine::FreezePositionX | engine::FreezePositionZ);

    const auto* ballRenderer = ball->GetComponent<engine::MeshRenderer>();
    const auto* pillRenderer = pill->GetComponent<engine::MeshRenderer>();
    const auto* oddRenderer = odd->GetComponent<engine::MeshRenderer>();
    // The name "Cylinder" must lead to the very mesh that Mesh::Primitive hands out for that
    // shape.
    EXPECT_EQ(ballRenderer->GetMesh(), engine::Mesh::Primitive(engine::PrimitiveType::Cylinder));
    ExpectVec(ballRenderer->SharedMaterial()->Color(), {0.5f, 0.5f, 0.5f, 1.0f});
    // The "Color" field reaches Color() alone: the tint stays at ones in all four parts although
    // the colour is grey.
    ExpectVec(ballRenderer->SharedMaterial()->TintColor(), glm::vec4(1.0f));
    EXPECT_EQ(ballRenderer->SharedMaterial(), pillRenderer->SharedMaterial()) << "equal colours share";
    EXPECT_NE(ballRenderer->SharedMaterial(), oddRenderer->SharedMaterial());
}

// All five renderers have the same colour, so any difference between their materials can only come
// from the "Material" name. A and B say ground, C says water, and D and E give no name.
TEST_F(EngineComponentsTest, RenderersThatNameAMaterialShareOnlyAmongThemselves) {
    const json plain = {{"Type", "MeshRenderer"}, {"Mesh", "Box"}, {"Color", {0.3, 0.3, 0.3, 1}}};
    json ground = plain;
    ground["Material"] = "ground";
    json water = plain;
    water["Material"] = "water";
    engine::GameObject* root = Build(Tree("Root", json::array(),
                                          {Tree("A", {ground}), Tree("B", {ground}), Tree("C", {water}),
                                           Tree("D", {plain}), Tree("E", {plain})}));
    // Looks the child up afresh on each call and returns the material its renderer holds now, so
    // the lines below compare the materials themselves and not copies of their colours.
    const auto material = [&](const char* name) {
        return root->GetTransform()
            .Find(name)
            ->GetGameObject()
            ->GetComponent<engine::MeshRenderer>()
            ->SharedMaterial();
    };
    EXPECT_EQ(material("A"), material("B"));
    EXPECT_NE(material("A"), material("C"));
    // A named and an unnamed renderer stay apart even with equal colours, while D and E below,
    // both unnamed, still share by colour.
    EXPECT_NE(material("A"), material("D"));
    EXPECT_EQ(material("D"), material("E"));
    // Writes through A's material to show what sharing means in practice. D must keep its zero
    // rim, since a change made for the ground must not spread to renderers that merely have the
    // same colour.
    material("A")->SetColor("_RimColor", glm::vec4(1.0f));
    EXPECT_EQ(material("D")->RimColor(), glm::vec4(0.0f)) << "a named material is the named renderers' own";
    // Naming a material does not replace the colour field: C still has the 0.3 grey from its JSON.
    ExpectVec(material("C")->Color(), {0.3f, 0.3f, 0.3f, 1.0f});
}

// One component with a single field at fault, and the part of the error text that must answer it.
struct BadField {
    // Becomes the end of the test's name, so it must be unique in the list and hold only
    // characters a test name may have.
    const char* Name;
    json Component;
    // Only a part of the message. The test puts together the file, object and component part
    // itself.
    const char* Message;
    // GoogleTest finds this by argument lookup and prints the short name when a case fails.
    friend void PrintTo(const BadField& c, std::ostream* os) { *os << c.Name; }
};

// Takes Build and the type registration from the plain fixture and adds GetParam for the case at
// hand.
class EngineComponentsBadField : public EngineComponentsTest,
                                 public ::testing::WithParamInterface<BadField> {};

TEST_P(EngineComponentsBadField, StopsNamingTheFileComponentAndField) {
    const BadField& c = GetParam();
    // The component is const here, and reading an absent key of a const json is undefined, so
    // every case must have a "Type".
    const std::string type = c.Component["Type"];
    try {
        // The component is good JSON with a bad value, so the build must throw. If it returns,
        // FAIL leaves the test at once and the check on the world below is not reached; an
        // exception of another type is not caught here and fails the test too.
        Build(Tree("Thing", json::array({c.Component})));
        FAIL() << "built";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        // For FieldOfViewZero this looks for: content/Prefab/Test.json object 'Thing' component
        // 'Camera'. Together with the case's own text it pins down file, object, component and
        // field.
        EXPECT_NE(message.find("content/Prefab/Test.json object 'Thing' component '" + type + "'"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
    // Reached once the error has been caught. The object named Thing must be gone from the world
    // by then, so a failed build leaves nothing for a later lookup to find.
    EXPECT_EQ(World().Find("Thing"), nullptr) << "nothing half-built stays";
}

// Each case spoils one field and leaves the others out or valid, so the error can have one cause
// only. FarBeforeNear gives no near plane, so its 0.1 is held against the camera's default.
// Several cases sit right on a limit: 0 for a mass or a near plane that must be above 0, and three
// parts for a colour that needs four.
INSTANTIATE_TEST_SUITE_P(
    Fields, EngineComponentsBadField,
    ::testing::Values(
        BadField{"FieldOfViewZero",
                 {{"Type", "Camera"}, {"FieldOfView", 0}},
                 "field 'FieldOfView' must be between"},
        BadField{"FarBeforeNear",
                 {{"Type", "Camera"}, {"FarClipPlane", 0.1}},
                 "field 'FarClipPlane' must be beyond NearClipPlane"},
        BadField{"NearNotPositive",
                 {{"Type", "Camera"}, {"NearClipPlane", 0}},
                 "field 'NearClipPlane' must be above 0"},
        BadField{"BackgroundWithoutAlpha",
                 {{"Type", "Camera"}, {"BackgroundColor", {1, 1, 1}}},
                 "field 'BackgroundColor' must be an array of four numbers"},
        BadField{"BackgroundTooBright",
                 {{"Type", "Camera"}, {"BackgroundColor", {2, 0, 0, 1}}},
                 "field 'BackgroundColor' must hold parts from 0 to 1"},
        BadField{"LightColorText",
                 {{"Type", "Light"}, {"Color", "white"}},
                 "field 'Color' must be an array of three"},
        BadField{"NegativeIntensity",
                 {{"Type", "Light"}, {"Intensity", -1}},
                 "field 'Intensity' must not be negative"},
        BadField{"NoMesh", {{"Type", "MeshRenderer"}}, "field 'Mesh' is missing"},
        BadField{"TextureOutsideTheContent",
                 {{"Type", "MeshRenderer"}, {"Mesh", "Plane"}, {"Texture", "../../etc/passwd"}},
                 "field 'Texture' must be an asset path inside the content folders"},
        BadField{
            "UnknownMesh", {{"Type", "MeshRenderer"}, {"Mesh", "Teapot"}}, "names an unknown value 'Teapot'"},
        BadField{"NegativeRim",
                 {{"Type", "MeshRenderer"}, {"Mesh", "Box"}, {"RimColor", {0, 0, -1, 1}}},
                 "field 'RimColor' must hold parts from 0 to 1"},
        BadField{"NegativeSize",
                 {{"Type", "BoxCollider"}, {"Size", {-1, 1, 1}}},
                 "field 'Size' must not be negative"},
        BadField{"TriggerAsText",
                 {{"Type", "BoxCollider"}, {"IsTrigger", "yes"}},
                 "field 'IsTrigger' must be true or false"},
        BadField{"CentreTooShort",
                 {{"Type", "SphereCollider"}, {"Center", {0, 1}}},
                 "field 'Center' must be an array of three"},
        BadField{"RadiusAsText",
                 {{"Type", "SphereCollider"}, {"Radius", "big"}},
                 "field 'Radius' must be a number"},
        BadField{"NegativeHeight",
                 {{"Type", "CapsuleCollider"}, {"Height", -2}},
                 "field 'Height' must not be negative"},
        BadField{"FourthAxis",
                 {{"Type", "CapsuleCollider"}, {"Direction", 3}},
                 "field 'Direction' is out of range"},
        BadField{"NoMass", {{"Type", "Rigidbody"}, {"Mass", 0}}, "field 'Mass' must be above 0"},
        BadField{"UnknownConstraint",
                 {{"Type", "Rigidbody"}, {"Constraints", {"FreezeEverything"}}},
                 "names an unknown constraint 'FreezeEverything'"},
        BadField{"ConstraintMaskTooBig",
                 {{"Type", "Rigidbody"}, {"Constraints", 16}},
                 "field 'Constraints' is out of range"},
        BadField{"LoudVolume",
                 {{"Type", "AudioSource"}, {"Volume", 1.5}},
                 "field 'Volume' must be between 0 and 1"},
        BadField{"ClipAsNumber", {{"Type", "AudioSource"}, {"Clip", 3}}, "field 'Clip' must be a string"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
