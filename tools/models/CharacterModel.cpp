/*
 * Assembles the json models of a character for the run and for the hub, and the animator
 * controller of the hub model. The run model puts a trigger box, the physical body and the shield
 * side by side under an animated root; the hub model keeps the animal, its shadow and two anchors.
 * Names and child order are part of the result, since animation curves and other users reach nodes
 * through them. Trails, arrow and shield are built switched off.
 */
#include "models/CharacterModel.h"

#include "models/Animal.h"

#include <string>

namespace models {
namespace {

using pictures::Colour;

const Colour Shadow = Colour::Hex(0x1d2030, 0.35);
const Colour ShieldBlue = Colour::Hex(0x4cc9f0);
const Colour ArrowYellow = Colour::Hex(0xffd166);

// The turn of -90 about y points the local z axis backward. World space leaves particles where
// they were emitted while the animal runs on. The cap of 24 must exceed rate times lifetime: the
// big trail holds about 30 * 0.45 = 13.5 at once, the small one 9.
json Trail(const std::string& name, double size, double rate, const Colour& colour) {
    json trail = Object(name, {-0.3, 0.1, 0.0}, {0.0, -90.0, 0.0});
    AddComponent(trail, {{"Type", "ParticleSystem"},
                         {"Loop", true},
                         {"PlayOnAwake", true},
                         {"Duration", 1.0},
                         {"StartLifetime", 0.45},
                         {"StartSpeed", 1.2},
                         {"StartSize", size},
                         {"StartColor", ColourOf(colour)},
                         {"EmissionRate", rate},
                         {"ShapeAngle", 25.0},
                         {"WorldSpace", true},
                         {"MaxParticles", 24}});
    // PlayOnAwake is set, so keeping the object inactive is what holds the trail back until it is
    // wanted.
    SetActive(trail, false);
    return trail;
}

json SmallTrail() {
    return Trail("smallTrail", 0.22, 20.0, Colour::Hex(0xffffff, 0.7));
}

json BigTrail() {
    return Trail("bigTrail", 0.45, 30.0, Colour::Hex(0xffe08a, 0.8));
}

// Raised a little so that it doesn't flicker against the ground, and longer than it is wide, like
// the animal.
json ShadowDisc() {
    return Part("disc", "Cylinder", Shadow, {0.0, 0.01, 0.0}, {0.95, 0.005, 0.75});
}

// Body child 1. Type 28 keeps its small trail four levels under the shadow, so its shadow
// is a holder whose first child carries the disc and that chain.
json BuildShadow(int typeId) {
    // For the other types the disc itself is the shadow, so it only needs the new name.
    if (typeId != ShadowTrailType) {
        json shadow = ShadowDisc();
        shadow["Name"] = "shadow";
        return shadow;
    }
    json shadow = Object("shadow");
    // The references returned by AddChild point into the parent's children, and a json array may
    // move its elements as it grows. Each one is therefore used up before its parent gets another
    // child.
    json& rig = AddChild(shadow, Object("rig"));
    AddChild(rig, ShadowDisc());
    json& feet = AddChild(rig, Object("feet"));
    AddChild(feet, Object("left", {0.0, 0.0, 0.2}));
    AddChild(feet, Object("right", {0.0, 0.0, -0.2}));
    // Third child of "feet", after "left" and "right"; adding a node before it would shift its
    // index.
    json& back = AddChild(feet, Object("back", {-0.1, 0.0, 0.0}));
    AddChild(back, SmallTrail());
    return shadow;
}

// A yellow arrow over the head pointing down at a dizzy animal.
json BuildArrow() {
    json arrow = Object("arrow", {0.1, 1.35, 0.0});
    // The cone's tip points up by default, hence the half turn. The shaft sits above it.
    AddChild(arrow, Part("point", "Cone", ArrowYellow, {0.0, 0.0, 0.0}, {0.3, 0.3, 0.3}, {180.0, 0.0, 0.0}));
    AddChild(arrow, Part("shaft", "Cylinder", ArrowYellow, {0.0, 0.25, 0.0}, {0.12, 0.12, 0.12}));
    SetActive(arrow, false);
    return arrow;
}

// Child order is view, shadow, trails, then the arrow for the one type that has it. The arrow
// comes last so that the other indices are the same for every type.
json BuildBody(int typeId) {
    json body = Object("body");
    // Being kinematic, the body isn't moved by gravity or collisions; its position comes from
    // whoever sets the transform. The constraints hold it as well if that flag is cleared.
    AddComponent(
        body, {{"Type", "Rigidbody"},
               {"Mass", 1.0},
               {"UseGravity", true},
               {"IsKinematic", true},
               {"Constraints", {"FreezePositionX", "FreezePositionY", "FreezePositionZ", "FreezeRotation"}}});
    AddComponent(body, {{"Type", "CharacterCollider"}});
    AddComponent(body, {{"Type", "BoxCollider"}, {"Center", {0.05, 0.45, 0.0}}, {"Size", {0.9, 0.8, 0.6}}});
    AddChild(body, BuildAnimalView(typeId));
    AddChild(body, BuildShadow(typeId));
    // Small trail first, big one second. The type with a trail under its shadow gets this pair
    // too.
    json& trails = AddChild(body, Object("trails"));
    AddChild(trails, SmallTrail());
    AddChild(trails, BigTrail());
    if (typeId == ArrowType) {
        AddChild(body, BuildArrow());
    }
    return body;
}

// Icons in a row across the animal, so that the camera behind it sees all of them.
json BuildShield() {
    json shield = Object("shield", {0.0, 1.25, 0.0});
    for (int i = 0; i < ShieldIconCount; ++i) {
        // Centres the row for three icons: i = 0, 1, 2 gives z = -0.3, 0, 0.3. Another count would
        // need a different middle than 1.0.
        const double z = (static_cast<double>(i) - 1.0) * 0.3;
        json& icon = AddChild(shield, Part("icon" + std::to_string(i), "Cylinder", ShieldBlue, {0.0, 0.0, z},
                                           {0.24, 0.02, 0.24}, {0.0, 0.0, 90.0}));
        // Scaled by the icon: 15 percent wider but only 0.6 as thick, so the white shows as a ring
        // around the blue face and doesn't cover it.
        AddChild(icon, Part("rim", "Cylinder", pictures::White, {0.0, 0.0, 0.0}, {1.15, 0.6, 1.15}));
    }
    SetActive(shield, false);
    return shield;
}

} // namespace

namespace {

// Pads to three digits: 7 gives "car_007", 42 "car_042", 130 "car_130". Expects an id of zero or
// more.
std::string ModelName(int typeId) {
    return "car_" + std::string(typeId < 10 ? "00" : typeId < 100 ? "0" : "") + std::to_string(typeId);
}

} // namespace

json BuildCharacterModel(int typeId) {
    json model = Object(ModelName(typeId));
    AddComponent(model, {{"Type", "Animator"}, {"Controller", "Animators/Character"}});
    // Filled in completely before the body is added, because growing the model's children may
    // invalidate this reference.
    json& controller = AddChild(model, Object("controller"));
    controller["Tag"] = "CharacterController";
    // A trigger larger than the solid box on the body (1.4 against 0.9 long and 0.6 wide), so
    // contact is noticed before the bodies touch.
    AddComponent(controller, {{"Type", "BoxCollider"},
                              {"IsTrigger", true},
                              {"Center", {0.0, 0.5, 0.0}},
                              {"Size", {1.4, 1.2, 1.4}}});
    AddComponent(controller, {{"Type", "CharacterControllerBoxCollider"}});
    AddChild(model, BuildBody(typeId));
    AddChild(model, BuildShield());
    return model;
}

// The animal standing in its hub slot, with nothing of the run: its body and the two
// empty anchors the hub hangs the selection marker on, "select" over the head and
// "select_quan" on the ground.
json BuildEduCharacterModel(int typeId) {
    json model = Object(ModelName(typeId));
    json& body = AddChild(model, Object("body"));
    // The animator sits on the body, not the root, so its curves can use the path "view". The
    // shadow disc and the two anchors are outside that path and stay put while the animal hops.
    AddComponent(body, {{"Type", "Animator"}, {"Controller", EduCharacterController}});
    AddChild(body, BuildHubAnimalView(typeId));
    AddChild(body, ShadowDisc());
    AddChild(model, Object("select", {0.0, 1.3, 0.0}));
    AddChild(model, Object("select_quan"));
    return model;
}

namespace {

json Key(double time, Vec value) {
    return {{"Time", time}, {"Value", value}};
}

// The path is relative to the node that carries the animator.
json Curve(const std::string& path, const std::string& property, json keys) {
    return {{"Path", path}, {"Property", property}, {"Keys", std::move(keys)}};
}

// The controller below uses 0 for idle and 1 for running.
json StateIs(int value) {
    return {{"Parameter", "state"}, {"Mode", "Equals"}, {"Value", value}};
}

// The parameter is declared as a Bool, which, unlike a true trigger, isn't cleared by the
// transition that reads it.
json Triggered() {
    return {{"Parameter", "trigger"}, {"Mode", "If"}};
}

} // namespace

// The view breathes while idle, bounces and leans forward in a run, and on selection hops
// with a turn and lands back in idle.
json BuildEduCharacterController() {
    // Must equal the position BuildHubAnimalView gives the view, 0.336 up.
    const Vec rest{0.0, ViewHeight * 0.8, 0.0};
    const Vec up{rest[0], rest[1] + 0.12, rest[2]};
    // Position and rotation have a single key each: they hold the rest pose and so undo whatever
    // Run or Selected left behind. The scale ends on its first value, so the loop has no jump. The
    // arrays are spelled out because json would read some nested brace lists as objects.
    json idle = {
        {"Name", "Idle"},
        {"Length", 2.0},
        {"Loop", true},
        {"Transitions", json::array({{{"To", "Run"}, {"Conditions", json::array({StateIs(1)})}},
                                     {{"To", "Selected"}, {"Conditions", json::array({Triggered()})}}})},
        {"Curves",
         json::array(
             {Curve("view", "Scale",
                    json::array({Key(0, {HubViewScale, HubViewScale, HubViewScale}),
                                 Key(1.0, {HubViewScale * 1.03, HubViewScale * 0.96, HubViewScale * 1.03}),
                                 Key(2.0, {HubViewScale, HubViewScale, HubViewScale})})),
              Curve("view", "Position", json::array({Key(0, rest)})),
              Curve("view", "Rotation", json::array({Key(0, {0, 0, 0})}))})}};
    // One bounce per loop, highest at 0.18 where the forward lean is also greatest (12 degrees);
    // first and last keys match.
    json run = {
        {"Name", "Run"},
        {"Length", 0.36},
        {"Loop", true},
        {"Transitions", json::array({{{"To", "Idle"}, {"Conditions", json::array({StateIs(0)})}},
                                     {{"To", "Selected"}, {"Conditions", json::array({Triggered()})}}})},
        {"Curves",
         json::array(
             {Curve("view", "Position", json::array({Key(0, rest), Key(0.18, up), Key(0.36, rest)})),
              Curve("view", "Rotation",
                    json::array({Key(0, {0, 0, -6}), Key(0.18, {0, 0, -12}), Key(0.36, {0, 0, -6})})),
              Curve("view", "Scale", json::array({Key(0, {HubViewScale, HubViewScale, HubViewScale})}))})}};
    const Vec high{rest[0], rest[1] + 0.7, rest[2]};
    // The landing at 0.6 coincides with the end of the full turn and with the squash, and a small
    // second hop follows. 360 degrees looks the same as Idle's 0. The exit time is a fraction of
    // the length, so the state plays all 0.8 seconds and then goes to Idle, whatever "state" says;
    // if that is 1, Idle passes on to Run.
    json selected = {
        {"Name", "Selected"},
        {"Length", 0.8},
        {"Loop", false},
        {"Behaviours",
         json::array({{{"Type", "EduCharacterAnimatorTriggerCallBack"}, {"EnterValue", false}}})},
        {"Transitions", json::array({{{"To", "Idle"}, {"ExitTime", 1.0}}})},
        {"Curves",
         json::array(
             {Curve("view", "Position",
                    json::array({Key(0, rest), Key(0.3, high), Key(0.6, rest),
                                 Key(0.7, {rest[0], rest[1] + 0.1, rest[2]}), Key(0.8, rest)})),
              Curve("view", "Rotation",
                    json::array({Key(0, {0, 0, 0}), Key(0.6, {0, 360, 0}), Key(0.8, {0, 360, 0})})),
              Curve("view", "Scale",
                    json::array({Key(0, {HubViewScale * 1.1, HubViewScale * 0.85, HubViewScale * 1.1}),
                                 Key(0.15, {HubViewScale, HubViewScale, HubViewScale}),
                                 Key(0.6, {HubViewScale * 1.1, HubViewScale * 0.85, HubViewScale * 1.1}),
                                 Key(0.8, {HubViewScale, HubViewScale, HubViewScale})}))})}};
    // The defaults agree with the default state: with "state" at 0 and "trigger" false, Idle has
    // no transition to take.
    return {{"Parameters", json::array({{{"Name", "state"}, {"Type", "Int"}, {"Default", 0}},
                                        {{"Name", "trigger"}, {"Type", "Bool"}, {"Default", false}}})},
            {"DefaultState", "Idle"},
            {"States", json::array({std::move(idle), std::move(run), std::move(selected)})}};
}

} // namespace models
