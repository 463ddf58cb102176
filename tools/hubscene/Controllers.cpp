// The hub's animator controllers: the island's locked, unlocking and unlocked looks, the
// vending machine's three levels, the coin pile, the party race (one clip per winner, each
// ending in the race's finish event) and the bob of the selection marker.
#include "hubscene/HubParts.h"

#include <string>

namespace hubscene {
namespace {

json IntParameter(int initial) {
    return json::array({{{"Name", "state"}, {"Type", "Int"}, {"Default", initial}}});
}

// The comparison is for equality, so a value that no transition names leaves the controller in its
// current state.
json StateIs(int value) {
    return json::array({{{"Parameter", "state"}, {"Mode", "Equals"}, {"Value", value}}});
}

json To(const std::string& state, int value) {
    return {{"To", state}, {"Conditions", StateIs(value)}};
}

json State(const std::string& name, double length, bool loop, json transitions, json curves) {
    json state = {{"Name", name}, {"Length", length}, {"Loop", loop}};
    // The Transitions key is written only when there are some; a state without it can be left only
    // through the controller's AnyState list.
    if (!transitions.empty()) {
        state["Transitions"] = std::move(transitions);
    }
    state["Curves"] = std::move(curves);
    return state;
}

json Controller(json parameters, json states, json anyState = json::array()) {
    // The first state is the default, so the order of the list matters and it must not be empty.
    // The name is read here, before the list is moved away below.
    json controller = {{"Parameters", std::move(parameters)}, {"DefaultState", states[0]["Name"]}};
    if (!anyState.empty()) {
        controller["AnyState"] = std::move(anyState);
    }
    controller["States"] = std::move(states);
    return controller;
}

// The lanes start behind the line and run east; the race's winner and runner-up are
// decided only in the last stretch.
constexpr double StartX = -5.2;
constexpr double FinishX = 4.6;
constexpr double StopX = 5.6;
constexpr double LaneZ[3] = {1.6, 0.0, -1.6};
constexpr double LaneY = 0.05;
// Indexed by finishing place, not by lane. Each runner needs another 0.6 to reach StopX, so the
// last one stands still at 7.0, inside the race's 7.4.
constexpr double Arrival[3] = {5.2, 5.8, 6.4};
constexpr double RaceLength = 7.4;

json LaneRun(int lane, int place) {
    const double z = LaneZ[lane];
    const double early[3] = {-2.2, -1.9, -1.3};
    const double late[3] = {1.5, 1.4, 0.9};
    json keys =
        json::array({Key(0, Vec{StartX, LaneY, z}), Key(2.0, Vec{early[place], LaneY, z}),
                     Key(4.0, Vec{late[place], LaneY, z}), Key(Arrival[place], Vec{FinishX, LaneY, z}),
                     Key(Arrival[place] + 0.6, Vec{StopX, LaneY, z})});
    return Curve("Lane" + std::to_string(lane), "Position", std::move(keys));
}

} // namespace

json Key(double time, Vec value) {
    return {{"Time", time}, {"Value", value}};
}

// A plain number passed as the value would also choose this overload and be stored as true or
// false, so vectors have to be written out as Vec.
json Key(double time, bool value) {
    return {{"Time", time}, {"Value", value}};
}

// The path leads from the animated object down through its children, as in "Veil/lock" for the
// lock inside the veil.
json Curve(const std::string& path, const std::string& property, json keys) {
    return {{"Path", path}, {"Property", property}, {"Keys", std::move(keys)}};
}

json Tag(const std::string& type, int id) {
    return {{"Type", "Edu3DObjectTag"}, {"ObjectType", type}, {"Id", id}};
}

json Box(Vec center, Vec size) {
    return {{"Type", "BoxCollider"}, {"Center", center}, {"Size", size}};
}

json Glints(double lifetime, double speed, double size, double rate, double angle) {
    return {{"Type", "ParticleSystem"},  {"Loop", true},
            {"StartLifetime", lifetime}, {"StartSpeed", speed},
            {"StartSize", size},         {"StartColor", models::ColourOf(Colour::Hex(0xfff3b0))},
            {"EmissionRate", rate},      {"ShapeAngle", angle},
            {"MaxParticles", 12}};
}

// Three overlapping boxes stand in for a disc: for a diameter of 10 they are 10 by 5.8, 5.8 by 10
// and 7.8 by 7.8, with corners reaching a little past the radius of 5. They are 0.6 thick and
// centred at -0.3, which puts their tops level with the object's own height 0.
void AddDiscColliders(json& object, double diameter) {
    const double d = diameter;
    for (const Vec size : {Vec{d, 0.6, d * 0.58}, Vec{d * 0.58, 0.6, d}, Vec{d * 0.78, 0.6, d * 0.78}}) {
        models::AddComponent(object, Box({0, -0.3, 0}, size));
    }
}

// 0 locked: the veil hangs over the island, its padlock bobbing; 1 the veil lifts and
// thins away, then hands "state" to 2; 2 unlocked: no veil.
json BuildIslandController() {
    const Vec lock = LockPlace;
    // The single keys for position and scale put back what the unlocking clip changes (veil raised
    // and flattened, lock shrunk to nothing), so an island that is locked again shows its veil
    // whole.
    json locked =
        State("Locked", 3.0, true, json::array({To("Unlocking", 1), To("Unlocked", 2)}),
              json::array({Curve("Veil", "Active", json::array({Key(0, true)})),
                           Curve("Veil", "Position", json::array({Key(0, Vec{0, 0, 0})})),
                           Curve("Veil", "Scale", json::array({Key(0, Vec{1, 1, 1})})),
                           Curve("Veil/lock", "Position",
                                 json::array({Key(0, lock), Key(1.5, Vec{lock[0], lock[1] + 0.3, lock[2]}),
                                              Key(3.0, lock)})),
                           Curve("Veil/lock", "Scale", json::array({Key(0, Vec{1, 1, 1})}))}));
    // Leaves at the end of the clip rather than on a value of "state". The lock swells and is gone
    // by 0.5, while the veil starts to lift at 0.4, so the two movements overlap slightly.
    json unlocking = State(
        "Unlocking", 1.8, false, json::array({{{"To", "Unlocked"}, {"ExitTime", 1.0}}}),
        json::array(
            {Curve("Veil", "Active", json::array({Key(0, true), Key(1.8, false)})),
             Curve("Veil", "Position", json::array({Key(0.4, Vec{0, 0, 0}), Key(1.8, Vec{0, 6, 0})})),
             Curve("Veil", "Scale", json::array({Key(0.4, Vec{1, 1, 1}), Key(1.8, Vec{1.5, 0.2, 1.5})})),
             Curve(
                 "Veil/lock", "Scale",
                 json::array({Key(0, Vec{1, 1, 1}), Key(0.25, Vec{1.5, 1.5, 1.5}), Key(0.5, Vec{0, 0, 0})})),
             Curve("Veil/lock", "Position", json::array({Key(0, lock)}))}));
    // Without this change to 2, "state" would still be 1 on arrival in Unlocked, whose transition
    // on 1 would start the unlocking again.
    unlocking["Behaviours"] = json::array({{{"Type", "IslandLevelChangeAnimator"}, {"ExitValue", 2}}});
    json unlocked = State("Unlocked", 1.0, true, json::array({To("Locked", 0), To("Unlocking", 1)}),
                          json::array({Curve("Veil", "Active", json::array({Key(0, false)}))}));
    return Controller(IntParameter(0),
                      json::array({std::move(locked), std::move(unlocking), std::move(unlocked)}));
}

// "state" 10, 20, 30: the plain machine, with its sign, with its gold star; the cabinet
// bounces as it changes.
json BuildVendingController() {
    // The cabinet squashes, stretches and is back at its true size at 0.45, the length of the
    // level states, so the clip ends with it undistorted.
    const json pop = Curve("cabinet", "Scale",
                           json::array({Key(0, Vec{1, 1, 1}), Key(0.12, Vec{1.12, 0.88, 1.12}),
                                        Key(0.3, Vec{0.95, 1.08, 0.95}), Key(0.45, Vec{1, 1, 1})}));
    json states = json::array();
    json anyState = json::array();
    // The looks add up: level 2 shows LookLevel2 alone, level 3 shows both. Every level sets both
    // flags, so going down a level hides what the higher one showed.
    for (int level = 1; level <= 3; ++level) {
        const std::string name = "Level" + std::to_string(level);
        states.push_back(
            State(name, 0.45, false, json::array(),
                  json::array({pop, Curve("LookLevel2", "Active", json::array({Key(0, level >= 2)})),
                               Curve("LookLevel3", "Active", json::array({Key(0, level >= 3)}))})));
        // Reached from any state, so "state" can jump from 10 straight to 30 without passing
        // through level 2.
        anyState.push_back(To(name, level * 10));
    }
    return Controller(IntParameter(10), std::move(states), std::move(anyState));
}

// 0 an empty tray; 1 a heap of coins that bobs and turns.
json BuildCoinController() {
    json empty = State("Empty", 1.0, true, json::array({To("Heap", 1)}),
                       json::array({Curve("heap", "Active", json::array({Key(0, false)}))}));
    // The bob starts and ends at height 0, so the loop joins smoothly. The turn covers only 180
    // degrees a loop, so its restart goes unseen just for a heap that looks alike from both sides.
    json heap = State(
        "Heap", 2.0, true, json::array({To("Empty", 0)}),
        json::array(
            {Curve("heap", "Active", json::array({Key(0, true)})),
             Curve("heap", "Position",
                   json::array({Key(0, Vec{0, 0, 0}), Key(1.0, Vec{0, 0.12, 0}), Key(2.0, Vec{0, 0, 0})})),
             Curve("heap", "Rotation", json::array({Key(0, Vec{0, 0, 0}), Key(2.0, Vec{0, 180, 0})}))}));
    return Controller(IntParameter(0), json::array({std::move(empty), std::move(heap)}));
}

// -1 the three wait at the start; 0..2 the race won by that start order, the others
// finishing as FinishOrder says; the clip's end tells the game the race is over.
json BuildPartyRaceController() {
    // Idle sets each lane back to its start, which clears the places where the last race left the
    // runners.
    json waiting = json::array();
    for (int lane = 0; lane < 3; ++lane) {
        waiting.push_back(Curve("Lane" + std::to_string(lane), "Position",
                                json::array({Key(0, Vec{StartX, LaneY, LaneZ[lane]})})));
    }
    json idle = State("Idle", 1.0, true, json::array({To("Race0", 0), To("Race1", 1), To("Race2", 2)}),
                      std::move(waiting));
    json states = json::array({std::move(idle)});
    for (int winner = 0; winner < 3; ++winner) {
        json curves = json::array();
        for (int place = 0; place < 3; ++place) {
            // FinishOrder turns a place into the lane that takes it, so each of its rows must name
            // every lane once; a lane left out would get no curve in that race.
            curves.push_back(LaneRun(FinishOrder[winner][place], place));
        }
        json race = State("Race" + std::to_string(winner), RaceLength, false, json::array({To("Idle", -1)}),
                          std::move(curves));
        // Fires at 7.2, after the last runner has stopped at 7.0 and before the clip ends at 7.4.
        race["Events"] = json::array({{{"Time", RaceLength - 0.2},
                                       {"Component", "PartyAnimatorController"},
                                       {"Method", "PartyRunFinish"}}});
        states.push_back(std::move(race));
    }
    // The start value -1 matches none of Idle's transitions, so the runners wait until a winner
    // from 0 to 2 is set.
    return Controller(IntParameter(-1), std::move(states));
}

// One looping state and no parameters, so the marker moves without anything driving it. The arrow
// rises from 0.35 to 0.6 and returns within the loop, so its height does not jump at the restart.
json BuildMarkerController() {
    return Controller(
        json::array(),
        json::array(
            {State("Bob", 1.0, true, json::array(),
                   json::array({Curve("arrow", "Position",
                                      json::array({Key(0, Vec{0, 0.35, 0}), Key(0.5, Vec{0, 0.6, 0}),
                                                   Key(1.0, Vec{0, 0.35, 0})})),
                                Curve("arrow", "Rotation",
                                      json::array({Key(0, Vec{0, 0, 0}), Key(1.0, Vec{0, 180, 0})}))}))}));
}

} // namespace hubscene
