// The animator controllers of the course's templates: every one has the bool "trigger"
// (set when the runner comes near, or when the thing is spawned) and the int "state"
// (which pose or flight) that the packages and AIs set. The curves move children only,
// never the pooled copy's own root, which the course places.
#include "models/Course.h"

namespace models {
namespace {

// How long the chomper bites before it withers, and how far and how fast a crab of a side
// lane walks across the course.
constexpr double ChomperBiteLength = 1.2;
constexpr double CrabCrossTime = 4.5;
constexpr double CrabCrossWidth = 18.0;

json Key(double time, Vec value) {
    return {{"Time", time}, {"Value", value}};
}

json Curve(const std::string& path, const std::string& property, json keys) {
    return {{"Path", path}, {"Property", property}, {"Keys", std::move(keys)}};
}

json When(const std::string& to, json conditions) {
    return {{"To", to}, {"Conditions", std::move(conditions)}};
}

json IfTrigger(bool set) {
    return json::array({{{"Parameter", "trigger"}, {"Mode", set ? "If" : "IfNot"}}});
}

json StateIs(int value) {
    return json::array({{{"Parameter", "state"}, {"Mode", "Equals"}, {"Value", value}}});
}

json TriggerAnd(int state) {
    return json::array({IfTrigger(true)[0], StateIs(state)[0]});
}

json State(const std::string& name, double length, bool loop, json transitions, json curves) {
    json state = {{"Name", name}, {"Length", length}, {"Loop", loop}};
    if (!transitions.empty()) {
        state["Transitions"] = std::move(transitions);
    }
    if (!curves.empty()) {
        state["Curves"] = std::move(curves);
    }
    return state;
}

json Controller(json states) {
    return {{"Parameters", json::array({{{"Name", "trigger"}, {"Type", "Bool"}, {"Default", false}},
                                        {{"Name", "state"}, {"Type", "Int"}, {"Default", 0}}})},
            {"DefaultState", states[0]["Name"]},
            {"States", std::move(states)}};
}

// Idle until "trigger", then `awake` until it is cleared.
json TwoStates(json idleCurves, double awakeLength, bool awakeLoops, json awakeCurves) {
    return Controller(json::array(
        {State("Idle", 1.0, true, json::array({When("Awake", IfTrigger(true))}), std::move(idleCurves)),
         State("Awake", awakeLength, awakeLoops, json::array({When("Idle", IfTrigger(false))}),
               std::move(awakeCurves))}));
}

json Hazard() {
    return TwoStates(json::array(), 0.5, true, json::array());
}

// The stone waits high over its mark and drops when the runner comes near.
json Meteor() {
    return TwoStates(
        json::array({Curve("meteor", "Position", json::array({Key(0, {0, 9, 0})}))}), 0.7, false,
        json::array({Curve("meteor", "Position", json::array({Key(0, {0, 9, 0}), Key(0.7, {0, 0.9, 0})}))}));
}

// The head sways while it waits; on "trigger" it snaps three times, then droops and shrinks
// as the plant withers, and the clip's last moment calls the chomper's ChomperDead.
json Chomper() {
    const std::string head = "plant/head";
    json bite = State(
        "Bite", ChomperBiteLength, false, json::array({When("Idle", IfTrigger(false))}),
        json::array({Curve(head, "Scale",
                           json::array({Key(0, {1.3, 1.3, 1.5}), Key(0.15, {1.5, 0.8, 1.8}),
                                        Key(0.3, {1.3, 1.3, 1.5}), Key(0.45, {1.5, 0.8, 1.8}),
                                        Key(0.6, {1.3, 1.3, 1.5}), Key(0.75, {1.5, 0.8, 1.8}),
                                        Key(0.9, {1.3, 1.3, 1.5}), Key(ChomperBiteLength, {0.6, 0.5, 0.6})})),
                     Curve(head, "Rotation",
                           json::array({Key(0.9, {0, 0, 0}), Key(ChomperBiteLength, {60, 0, 0})}))}));
    bite["Events"] =
        json::array({{{"Time", ChomperBiteLength}, {"Component", "Chomper"}, {"Method", "ChomperDead"}}});
    json idle = State(
        "Idle", 1.0, true, json::array({When("Bite", IfTrigger(true))}),
        json::array({Curve(head, "Rotation",
                           json::array({Key(0, {0, 0, -8}), Key(0.6, {0, 0, 8}), Key(1.0, {0, 0, -8})})),
                     Curve(head, "Scale", json::array({Key(0, {1.3, 1.3, 1.5})}))}));
    return Controller(json::array({std::move(idle), std::move(bite)}));
}

// The claws snap.
json Crab() {
    const json snap = json::array({Key(0, {0, 0, 0}), Key(0.5, {0, 0, 25}), Key(1.0, {0, 0, 0})});
    return TwoStates(json::array({Curve("clawL", "Rotation", snap), Curve("clawR", "Rotation", snap)}), 0.5,
                     true, json::array());
}

// The crab's walk, on its root, moving the body: on "trigger" a crab of a side lane ("state"
// 1 at +z, -1 at -z) walks across the course towards the other side, where it meets the
// ground edge and tips over; one of the middle lane (0) scuttles from side to side.
json CrabWalk() {
    const double y = 0.5;
    const auto across = [&](const std::string& name, double towards) {
        return State(
            name, CrabCrossTime, false, json::array({When("Idle", IfTrigger(false))}),
            json::array({Curve(
                "body", "Position",
                json::array({Key(0, {0, y, 0}), Key(CrabCrossTime, {0, y, towards * CrabCrossWidth})}))}));
    };
    const json sway =
        json::array({Key(0, {0, y, 0}), Key(0.75, {0, y, 3}), Key(2.25, {0, y, -3}), Key(3.0, {0, y, 0})});
    json idle = State("Idle", 1.0, true,
                      json::array({When("Middle", TriggerAnd(0)), When("ToRight", TriggerAnd(1)),
                                   When("ToLeft", TriggerAnd(-1))}),
                      json::array({Curve("body", "Position", json::array({Key(0, {0, y, 0})}))}));
    return Controller(json::array({std::move(idle),
                                   State("Middle", 3.0, true, json::array({When("Idle", IfTrigger(false))}),
                                         json::array({Curve("body", "Position", sway)})),
                                   across("ToRight", -1.0), across("ToLeft", 1.0)}));
}

// The stone rises from the ground when the tomb is spawned.
json Tomb() {
    return TwoStates(
        json::array({Curve("tomb", "Position", json::array({Key(0, {0, 0.9, 0})}))}), 0.6, false,
        json::array({Curve("tomb", "Position", json::array({Key(0, {0, -0.9, 0}), Key(0.6, {0, 0.9, 0})}))}));
}

// The bullet's shot flies ahead of the runner (nearly three times the run's speed), nose first,
// towards the animals on the course.
json Bullet() {
    return TwoStates(
        json::array({Curve("", "Position", json::array({Key(0, {0, 1.2, 0})}))}), 1.5, false,
        json::array({Curve("", "Position", json::array({Key(0, {0, 1.2, 0}), Key(1.5, {240, 1.2, 0})}))}));
}

// A hovering saucer at `height`; state 1 flies it away upwards.
json Saucer(double height) {
    const json hover =
        json::array({Key(0, {0, height, 0}), Key(0.5, {0, height + 0.3, 0}), Key(1.0, {0, height, 0})});
    return Controller(json::array(
        {State("Hover", 1.0, true, json::array({When("Away", StateIs(1))}),
               json::array({Curve("", "Position", hover)})),
         State(
             "Away", 1.5, false, json::array({When("Hover", StateIs(0))}),
             json::array({Curve("", "Position",
                                json::array({Key(0, {0, height, 0}), Key(1.5, {0, height + 40.0, 0})}))}))}));
}

// Turns on the spot about the vertical, once in two seconds, keeping a tilt of `tiltZ`
// degrees: the special item stands as it is, the coin on its edge.
json Spin(double tiltZ) {
    const json turn =
        json::array({Key(0, {0, 0, tiltZ}), Key(1.0, {0, 180, tiltZ}), Key(2.0, {0, 360, tiltZ})});
    return Controller(
        json::array({State("Spin", 2.0, true, json::array(), json::array({Curve("", "Rotation", turn)}))}));
}

// The bull's body: three gallops chosen by state.
json BullRun() {
    json states = json::array({State(
        "Stand", 0.5, true,
        json::array({When("Gallop0", StateIs(0)), When("Gallop1", StateIs(1)), When("Gallop2", StateIs(2))}),
        json::array())});
    for (int gait = 0; gait < 3; ++gait) {
        const double lift = 0.15 + 0.1 * gait;
        const double length = 0.4 - 0.08 * gait;
        states.push_back(State(
            "Gallop" + std::to_string(gait), length, true, json::array(),
            json::array({Curve("legs", "Position",
                               json::array({Key(0, {0, -0.75, 0}), Key(length / 2, {0, -0.75 + lift, 0}),
                                            Key(length, {0, -0.75, 0})}))})));
    }
    return Controller(std::move(states));
}

// The bull hit by the runner flies back, left or right (states 1 to 3), tumbling.
json BullFly() {
    json states = json::array({State(
        "Run", 0.5, true,
        json::array({When("FlyBack", StateIs(1)), When("FlyLeft", StateIs(2)), When("FlyRight", StateIs(3))}),
        json::array({Curve("body", "Position", json::array({Key(0, {0, 1, 0})}))}))});
    const std::pair<const char*, Vec> flights[3] = {
        {"FlyBack", {20, -6, 0}}, {"FlyLeft", {4, -6, 18}}, {"FlyRight", {4, -6, -18}}};
    for (const auto& [name, end] : flights) {
        states.push_back(State(
            name, 1.2, false, json::array({When("Run", StateIs(0))}),
            json::array(
                {Curve("body", "Position",
                       json::array(
                           {Key(0, {0, 1, 0}), Key(0.5, {end[0] * 0.5, 7, end[2] * 0.5}), Key(1.2, end)})),
                 Curve("body", "Rotation", json::array({Key(0, {0, 0, 0}), Key(1.2, {0, 0, -540})}))})));
    }
    return Controller(std::move(states));
}

} // namespace

void AddControllers(Assets& out) {
    out.push_back({std::string(HazardController), Hazard()});
    out.push_back({std::string(MeteorController), Meteor()});
    out.push_back({std::string(ChomperController), Chomper()});
    out.push_back({std::string(CrabController), Crab()});
    out.push_back({std::string(CrabWalkController), CrabWalk()});
    out.push_back({std::string(TombController), Tomb()});
    out.push_back({std::string(BulletController), Bullet()});
    out.push_back({std::string(ItemUfoController), Saucer(1.2)});
    out.push_back({std::string(DecorateUfoController), Saucer(5.0)});
    out.push_back({std::string(SpinController), Spin(0.0)});
    out.push_back({std::string(CoinSpinController), Spin(90.0)});
    out.push_back({std::string(BullRunController), BullRun()});
    out.push_back({std::string(BullFlyController), BullFly()});
}

} // namespace models
