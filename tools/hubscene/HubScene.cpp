/*
 * Assembles the scene as one JSON list of root objects and returns it with the controllers and the
 * two screen lists. World objects are laid out in unspread coordinates with north at +z, and one
 * loop in BuildHubAssets then turns and spreads their roots, which carries their children along.
 * Bare numbers that no root carries, such as view distances, fog and the party's camera points,
 * are converted where they are written. The driver's setup finds objects by slash-separated paths,
 * so names given here and in the island builders have to agree with those paths.
 */
#include "hubscene/HubScene.h"

#include "hubscene/HubParts.h"
#include "hubscene/ScreenLists.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace hubscene {
namespace {

// The views, in world units and degrees looking down. Level 0 shows the start island's
// column with the party island, level 1 one island, level 2 one animal.
struct View {
    // In layout units: multiplied by HubScale wherever it is written out. Tilt is written as it
    // stands, since an even spread leaves angles alone.
    double Distance;
    double Tilt;
};
// Also the rig's opening pose, so the scene starts in the same view that the setup calls prepare.
constexpr View PrepareView{95.0, 62.0};
// The logo takes its slope from this tilt, so a change here turns the logo too.
constexpr View Level0View{80.0, 55.0};
constexpr View Level1View{30.0, 50.0};
constexpr View Level2View{6.0, 24.0};
constexpr View MachineView{9.0, 26.0};
constexpr View PartyView{30.0, 50.0};
constexpr View StartView{16.0, 14.0};
constexpr double FieldOfView = 50.0;

// One view of the party per party state: closed, preview, prepare, guess, run, score, result.
struct PartyStateView {
    // In layout coordinates, before the half turn and the spread; Config applies both.
    Vec Target;
    View Look;
};
// The index is the party state. Entry 5 also supplies PartyScoreDistance and PartyScoreTilt, and
// its target is repeated by hand as the PartyScore object in CameraTargets, so those two have to
// change together.
const PartyStateView PartyViews[7] = {
    {{0, 0, 0}, PartyView},          {{0, 1.2, 3.4}, {15.0, 30.0}}, {{0, 0, 0.5}, {24.0, 46.0}},
    {{0.2, 0.5, 1.4}, {24.0, 44.0}}, {{0.2, 0, 1.2}, {25.0, 46.0}}, {{0, 1.2, 3.6}, {14.0, 28.0}},
    {{0, 1.2, 3.4}, {15.0, 30.0}},
};

// The values index IslandNames and IslandPositions, whose object names differ from these:
// ThemeRural is IslandFarm and ThemePunk is IslandJunkyard. A name not listed here makes at()
// throw.
const std::map<std::string, int> ThemeIndex = {{"ThemeCity", 0},   {"ThemeRural", 1}, {"ThemeForest", 2},
                                               {"ThemePunk", 3},   {"ThemeBeach", 4}, {"ThemeDesert", 5},
                                               {"ThemeCanyon", 6}, {"ThemeSnow", 7}};

// Leaves alpha out: lights, fog and ambient light take three channels, while renderers and the
// camera background go through models::ColourOf.
json Rgb(const Colour& c) {
    return json::array({c.R, c.G, c.B});
}

// Every character's id on the island of its type's theme, in the configuration's order.
std::vector<std::vector<int>> CharactersByIsland(const json& config) {
    // Characters name only their type, so the types are read first. If a TypeId occurs twice, the
    // later entry wins.
    std::map<int, int> themeOfType;
    for (const json& type : config.at("CharacterTypeList")) {
        // A theme may be a name or a number. A number is used as it stands, so it has to be an
        // island index from 0 to 7.
        const json& theme = type.at("ThemeType");
        themeOfType[type.at("TypeId").get<int>()] =
            theme.is_string() ? ThemeIndex.at(theme.get<std::string>()) : theme.get<int>();
    }
    // Sized up front, so an island without characters still gets an empty list and is built with
    // no slots.
    std::vector<std::vector<int>> islands(IslandCount);
    for (const json& character : config.at("CharacterList")) {
        const auto theme = themeOfType.find(character.at("TypeId").get<int>());
        // Reported by hand rather than through at(), so that the message names the character at
        // fault.
        if (theme == themeOfType.end()) {
            throw std::runtime_error("character " + character.at("Id").dump() +
                                     " has a type without a theme");
        }
        islands[static_cast<std::size_t>(theme->second)].push_back(character.at("Id").get<int>());
    }
    return islands;
}

// IslandPath(0, "Characters") gives "IslandCity/Characters"; without a child it gives the island
// itself. The child names have to be those BuildIsland uses.
std::string IslandPath(int island, const std::string& child = {}) {
    const std::string& name = IslandNames[static_cast<std::size_t>(island)];
    return child.empty() ? name : name + "/" + child;
}

// A place relative to an island's centre, still unturned and unspread: Above(0, 0.5, -1.0) is
// {-12.5, 0.5, -11.0}.
Vec Above(int island, double up, double north) {
    const Vec& at = IslandPositions[static_cast<std::size_t>(island)];
    return {at[0], at[1] + up, at[2] + north};
}

// The hub is laid out with north (+z) away from the player, then the whole world is turned
// half a turn about the vertical axis through the party island, and the camera with it
// (yaw 180): the picture is the same, and a swipe, which moves the camera's pivot by the
// finger's screen offset along world x and z, then carries the hub with the finger.
void TurnHalfAbout(json& object) {
    // An object without a Transform stands at the origin and still has to be turned. Creating the
    // entry here also lets SpreadOut rely on it.
    if (!object.contains("Transform")) {
        object["Transform"] = json::object();
    }
    json& transform = object["Transform"];
    if (transform.contains("Position")) {
        json& position = transform["Position"];
        position[0] = -position[0].get<double>();
        position[2] = -position[2].get<double>();
    }
    // Only the yaw changes; pitch and roll stay. The light's {52, -35, 0} becomes {52, 145, 0}, so
    // it still falls the same way in the picture.
    json rotation = transform.value("Rotation", json::array({0.0, 0.0, 0.0}));
    rotation[1] = rotation[1].get<double>() + 180.0;
    transform["Rotation"] = rotation;
}

// The world is built at the islands' own size and then spread by HubScale about the party
// island, with everything that measures it (views, fog, clip planes).
void SpreadOut(json& object) {
    // Has to run after TurnHalfAbout, which makes sure that Transform is an object; value() below
    // would throw on a null.
    json& transform = object["Transform"];
    if (transform.contains("Position")) {
        for (int i = 0; i < 3; ++i) {
            transform["Position"][i] = HubScale * transform["Position"][i].get<double>();
        }
    }
    // The root's scale enlarges its children's places and sizes but not its own position, hence
    // the separate step above. An existing scale is multiplied, not replaced: the sea's {40, 1,
    // 40} becomes {240, 6, 240}.
    json scale = transform.value("Scale", json::array({1.0, 1.0, 1.0}));
    for (int i = 0; i < 3; ++i) {
        scale[i] = HubScale * scale[i].get<double>();
    }
    transform["Scale"] = scale;
}

// The spread for a bare point that no scaled root carries. Both this and TurnedHalf work about the
// origin, so their order does not matter.
json Spread(json point) {
    for (int i = 0; i < 3; ++i) {
        point[i] = HubScale * point[i].get<double>();
    }
    return point;
}

// The same half turn as TurnHalfAbout, for a point without a rotation.
json TurnedHalf(json point) {
    point[0] = -point[0].get<double>();
    point[2] = -point[2].get<double>();
    return point;
}

// Targets given as paths need no conversion, because the objects they name are turned and spread
// with their roots. The distances and the party positions are plain numbers and are converted
// here.
json Config() {
    json islands = json::array();
    for (int i = 0; i < IslandCount; ++i) {
        islands.push_back({{"ThemeType", i},
                           {"IslandObject", IslandPath(i)},
                           {"CharacterParent", IslandPath(i, "Characters")},
                           {"HasVendingMachine", i != IslandWithoutMachine}});
    }
    // Six fixed targets come first, so island i's target lands at index 6 + i, the snowfield's at
    // 13. Another fixed entry would shift all the islands.
    json targets =
        json::array({"CameraTargets/Prepare", "CameraTargets/RunStart", "CameraTargets/Level0",
                     "CameraTargets/Party", "CameraTargets/PartyScore", "CameraTargets/CommingSoon"});
    json machines = json::array();
    for (int i = 0; i < IslandCount; ++i) {
        targets.push_back(IslandPath(i, "ViewTarget"));
        // The snowfield has no machine to look at, so its own view target fills the gap and index
        // i stays island i.
        machines.push_back(i == IslandWithoutMachine ? IslandPath(i, "ViewTarget")
                                                     : IslandPath(i, "VendingMachine/ViewTarget"));
    }
    json positions = json::array();
    json distances = json::array();
    json tilts = json::array();
    for (const PartyStateView& view : PartyViews) {
        // The preview target {0, 1.2, 3.4} comes out as {0, 7.2, -20.4}.
        positions.push_back(Spread(TurnedHalf(json(view.Target))));
        distances.push_back(HubScale * view.Look.Distance);
        tilts.push_back(view.Look.Tilt);
    }
    json camera = {{"CameraController", "CameraRig"},
                   {"MoveSpeed", 1.0},
                   {"LevelPrepareDistance", HubScale * PrepareView.Distance},
                   {"Level0Distance", HubScale * Level0View.Distance},
                   {"Level1Distance", HubScale * Level1View.Distance},
                   {"Level2Distance", HubScale * Level2View.Distance},
                   {"VendingMachineDistance", HubScale * MachineView.Distance},
                   {"PartyDefaultDistance", HubScale * PartyView.Distance},
                   {"PartyScoreDistance", HubScale * PartyViews[5].Look.Distance},
                   {"StartDistance", HubScale * StartView.Distance},
                   {"LevelPrepareTilt", PrepareView.Tilt},
                   {"Level0Tilt", Level0View.Tilt},
                   {"Level1Tilt", Level1View.Tilt},
                   {"Level2Tilt", Level2View.Tilt},
                   {"VendingMachineTilt", MachineView.Tilt},
                   {"PartyDefaultTilt", PartyView.Tilt},
                   {"PartyScoreTilt", PartyViews[5].Look.Tilt},
                   {"StartTilt", StartView.Tilt},
                   {"ThemeTargetPositionList", std::move(targets)},
                   {"VendingMachineTargetPositionList", std::move(machines)},
                   {"PartyPositionConfigList", std::move(positions)},
                   {"PartyDistanceConfigList", std::move(distances)},
                   {"PartyTiltConfigList", std::move(tilts)}};
    return {{"IslandConfigList", std::move(islands)},
            {"PartyBaseObject", "PartyIsland"},
            {"CameraConfig", std::move(camera)},
            {"LogoConfig", {{"Logo", "Logo"}, {"LogoPositionRoot", "LogoPositions"}}}};
}

json Driver() {
    json driver = Object("EduManager");
    AddComponent(driver, {{"Type", "EduManager"},
                          {"Config", Config()},
                          {"SelectEffect", "SelectEffect"},
                          {"SelectCircle", "SelectCircle"}});
    return driver;
}

// Written in layout coordinates, since the root is turned and spread later. Prepare at {0, 0, 2}
// ends up at {0, 0, -12}, the very point CameraRig works out for its first target.
json CameraTargets() {
    json targets = Object("CameraTargets");
    AddChild(targets, Object("Prepare", {0, 0, 2}));
    AddChild(targets, Object("RunStart", {0, 0.8, -8}));
    // The same point as the ViewTarget inside island 0.
    AddChild(targets, Object("Level0", Above(0, 0.5, -1.0)));
    AddChild(targets, Object("Party", PartyPosition));
    AddChild(targets, Object("PartyScore", {0, 1.2, 3.6}));
    // North of the last islands, which stand at z 30. The spelling has to match the path in
    // Config.
    AddChild(targets, Object("CommingSoon", {0, 0, 40}));
    return targets;
}

// Added after the turning loop, so its target, distances and yaw are converted by hand here.
// Passing it through the loop would apply them twice.
json CameraRig() {
    json rig = Object("CameraRig");
    AddComponent(rig, {{"Type", "OrbitCameraRig"},
                       {"Target", Spread(TurnedHalf(json(Vec{0, 0, 2})))},
                       {"Distance", HubScale * PrepareView.Distance},
                       {"Tilt", PrepareView.Tilt},
                       {"Yaw", 180.0},
                       {"Damping", 0.35}});
    // Sits straight behind the pivot by the opening distance, 6 * 95 = 570, in agreement with the
    // rig's Distance.
    json& camera = AddChild(rig, Object("Main Camera", {0, 0, -HubScale * PrepareView.Distance}));
    AddComponent(camera, {{"Type", "Camera"},
                          {"FieldOfView", FieldOfView},
                          {"NearClipPlane", HubScale * 0.5},
                          {"FarClipPlane", HubScale * 400.0},
                          {"BackgroundColor", models::ColourOf(Sky)}});
    return rig;
}

// The surface lies at y -0.8, just under the islands' shallows at -0.78. The collider is as wide
// as the plane mesh, and its top is flush with the surface: centre -0.05 plus half of 0.1.
json SeaPlane() {
    json sea = Object("Sea", {0, -0.8, 0}, {0, 0, 0}, {40, 1, 40});
    sea["Tag"] = "Landform";
    AddComponent(sea, models::Renderer("Plane", SeaBlue));
    AddComponent(sea, Box({0, -0.05, 0}, {10, 0.1, 10}));
    return sea;
}

// Waves, rocks and sailing boats in the sea between and around the islands.
json SeaLife() {
    json life = Object("SeaLife");
    const Colour foam = Colour::Hex(0xffffff, 0.55f);
    // Only x and z are read from these tables; the height is set below, just above the sea for
    // waves and at its surface for rocks and boats.
    const Vec waves[] = {{-1.0, 0, -22}, {3.0, 0, -36}, {-24, 0, -18}, {24, 0, -2},
                         {1.5, 0, 20},   {-25, 0, 20},  {25, 0, 40},   {-3, 0, 40},
                         {0, 0, -48},    {-28, 0, -40}, {27, 0, -44}};
    for (std::size_t i = 0; i < std::size(waves); ++i) {
        AddChild(life, Part("wave" + std::to_string(i), "Sphere", foam, {waves[i][0], -0.78, waves[i][2]},
                            {2.6 + 0.4 * static_cast<double>(i % 3), 0.02, 0.35}));
    }
    // A stone is centred on the surface, so its upper half shows: 0.8 of its 1.6.
    const Vec rocks[] = {{-2.5, 0, -18}, {26, 0, 18}, {-27, 0, -2}};
    for (std::size_t i = 0; i < std::size(rocks); ++i) {
        json& rock = AddChild(life, Object("rock" + std::to_string(i), {rocks[i][0], -0.8, rocks[i][2]}));
        AddChild(rock, Part("stone", "Sphere", Colour::Hex(0x8d99ae), {0, 0, 0}, {2.4, 1.6, 2.0}));
        AddChild(rock, Part("moss", "Sphere", Colour::Hex(0x6a994e), {0.2, 0.55, 0}, {1.3, 0.4, 1.1}));
    }
    const Vec boats[] = {{2.5, 0, -30}, {-26, 0, 8}, {24, 0, -20}, {0, 0, 30}};
    const Colour sails[] = {Colour::Hex(0xffffff), Colour::Hex(0xffd166), Colour::Hex(0xef476f),
                            Colour::Hex(0xffffff)};
    // Each boat takes the sail of the same index, so both arrays need the same length. The
    // headings step by 35 degrees: 0, 35, 70, 105.
    for (std::size_t i = 0; i < std::size(boats); ++i) {
        json& boat = AddChild(life, Object("boat" + std::to_string(i), {boats[i][0], -0.8, boats[i][2]},
                                           {0, 35.0 * static_cast<double>(i), 0}));
        AddChild(boat,
                 Part("hull", "Capsule", Colour::Hex(0x9c6644), {0, 0.1, 0}, {0.7, 1.1, 0.5}, {0, 0, 90}));
        AddChild(boat, Part("mast", "Cylinder", Colour::Hex(0x6b3e1e), {0, 1.2, 0}, {0.06, 1.0, 0.06}));
        AddChild(boat, Part("sail", "Cone", sails[i], {0.35, 1.3, 0}, {0.7, 1.5, 0.08}));
    }
    return life;
}

json Atmosphere() {
    json light = Object("Directional Light", {0, 30, 0}, {52, -35, 0});
    AddComponent(light, {{"Type", "Light"}, {"Color", Rgb(Colour::Hex(0xfff4e0))}, {"Intensity", 1.05}});
    // Fog distances are component values that the root's scale does not reach, so they are spread
    // here. Fog starts at 570, the prepare view's distance.
    AddComponent(light, {{"Type", "SceneLook"},
                         {"FogColor", Rgb(Sky.Shade(0.15f))},
                         {"AmbientLight", Rgb(Colour::Hex(0x6b7f99))},
                         {"FogStart", HubScale * 95.0},
                         {"FogEnd", HubScale * 280.0}});
    return light;
}

// The logo hangs over the north of its island, above the landmarks.
constexpr double LogoHeight = 9.0;
// Shared with LogoPositions, so the logo keeps the same offset over whichever island it is moved
// to.
constexpr double LogoNorth = 5.0;

// The logo stands facing the whole hub's camera; each variant is one picture on a quad.
json Logo() {
    // The plane lies flat and faces up when unturned. A camera looking down 55 degrees needs it
    // pitched by 55 - 90 = -35; one looking straight down would need 0.
    const double face = Level0View.Tilt - 90.0;
    json logo = Object("Logo", Above(0, LogoHeight, LogoNorth));
    for (const char* picture : {LogoChinese, LogoOther}) {
        json variant = Object(picture == LogoChinese ? "LogoSimplifiedChinese" : "LogoOther", {0, 0, 0},
                              {face, 0, 0}, {0.9, 1, 0.45});
        json renderer = models::Renderer("Plane", pictures::White);
        renderer["Texture"] = picture;
        renderer["Color"] = models::ColourOf(pictures::White.WithAlpha(0.999f));
        renderer["RimColor"] = models::ColourOf(pictures::White.WithAlpha(0.0f));
        AddComponent(variant, std::move(renderer));
        // The other languages' variant shows until the logo's manager picks the player's.
        SetActive(variant, picture != LogoChinese);
        AddChild(logo, std::move(variant));
    }
    return logo;
}

// One place for each island, in island order; the first is where the logo already stands.
// substr(6) drops the leading "Island", giving "OverCity", so every island name has to keep that
// beginning.
json LogoPositions() {
    json root = Object("LogoPositions");
    for (int i = 0; i < IslandCount; ++i) {
        AddChild(root, Object("Over" + IslandNames[static_cast<std::size_t>(i)].substr(6),
                              Above(i, LogoHeight, LogoNorth)));
    }
    return root;
}

// The selected animal's marker: a bobbing arrow over its head and a ring of dots at its feet.
json SelectEffect() {
    json effect = Object("SelectEffect");
    AddComponent(effect, {{"Type", "Animator"}, {"Controller", std::string(MarkerController)}});
    json& arrow = AddChild(effect, Object("arrow", {0, 0.35, 0}));
    // Pitched by 180 so that the cone's tip points down at the animal.
    AddChild(arrow, Part("point", "Cone", Colour::Hex(0xffd166), {0, 0, 0}, {0.28, 0.3, 0.28}, {180, 0, 0}));
    AddChild(arrow, Part("shaft", "Cylinder", Colour::Hex(0xffd166), {0, 0.25, 0}, {0.12, 0.14, 0.12}));
    // Pitched by -90 so that the glints, which leave along the object's forward axis, rise.
    json& sparkle = AddChild(effect, Object("sparkle", {0, 0.2, 0}, {-90, 0, 0}));
    AddComponent(sparkle, Glints(0.7, 0.7, 0.1, 10.0, 60.0));
    return effect;
}

// Twelve dots stand 30 degrees apart on a circle of radius 0.7. The glow's radius is 0.65, so the
// dots, 0.14 across, straddle its rim.
json SelectCircle() {
    json circle = Object("SelectCircle");
    AddChild(circle, Part("glow", "Cylinder", Colour::Hex(0xffd166, 0.45f), {0, 0, 0}, {1.3, 0.005, 1.3}));
    for (int i = 0; i < 12; ++i) {
        const double a = static_cast<double>(i) * 6.2832 / 12.0;
        AddChild(circle, Part("dot" + std::to_string(i), "Sphere", Colour::Hex(0xffb703),
                              {0.7 * std::cos(a), 0.02, 0.7 * std::sin(a)}, {0.14, 0.05, 0.14}));
    }
    return circle;
}

} // namespace

models::Assets BuildHubAssets(const json& characters) {
    json objects = json::array();
    objects.push_back(Driver());
    // The driver and this object hold the first two places, which the turning loop skips.
    objects.push_back(
        json{{"Name", "EduGameController"}, {"Components", json::array({{{"Type", "EduGameController"}}})}});
    const std::vector<std::vector<int>> islands = CharactersByIsland(characters);
    for (int i = 0; i < IslandCount; ++i) {
        objects.push_back(BuildIsland(i, islands[static_cast<std::size_t>(i)]));
    }
    objects.push_back(BuildPartyIsland());
    objects.push_back(CameraTargets());
    objects.push_back(Atmosphere());
    objects.push_back(SeaPlane());
    objects.push_back(SeaLife());
    objects.push_back(Logo());
    objects.push_back(LogoPositions());
    // Starts at 2 to leave out the two objects without a place in the world. A new world object
    // has to be pushed before this loop, and one that works out its own turned and spread numbers
    // after it.
    for (std::size_t i = 2; i < objects.size(); ++i) {
        TurnHalfAbout(objects[i]);
        SpreadOut(objects[i]);
    }
    // The marker hangs in the models it marks, at their scale; the driver switches it off
    // when it starts and finds it by name first.
    objects.push_back(SelectEffect());
    objects.push_back(SelectCircle());
    objects.push_back(CameraRig());

    // The list is moved into the scene entry, so nothing can be added to objects from here on.
    models::Assets assets;
    assets.push_back({ScenePath, {{"Objects", std::move(objects)}}});
    assets.push_back({std::string(IslandController), BuildIslandController()});
    assets.push_back({std::string(VendingController), BuildVendingController()});
    assets.push_back({std::string(CoinController), BuildCoinController()});
    assets.push_back({std::string(PartyRaceController), BuildPartyRaceController()});
    assets.push_back({ThemeSelectGridPath, ThemeSelectGrid()});
    assets.push_back({CharacterSelectGridPath, CharacterSelectGrid(characters)});
    assets.push_back({std::string(MarkerController), BuildMarkerController()});
    return assets;
}

} // namespace hubscene
