/*
 * Turns the level file's records into the config structs and answers the random draws made from
 * them. LevelConfig::Load builds its five lists with one reader function per kind of record, and
 * the readers nest as the structs do. Init has to follow Load, because it rewrites the loaded
 * decoration names in place; ShowGroupInOrder and RadomGroupKey draw anew at each call. Links
 * between records stay plain id strings here and are not looked up.
 */
#include "course/level/LevelConfig.h"

#include "engine/assets/FieldReader.h"
#include "engine/time/Random.h"
#include "frame/GlobalStringConst.h"

#include <cmath>
#include <limits>

namespace {

ObjectType ReadObjectType(const engine::FieldReader& fields, std::string_view key) {
    // The number read is cast straight to the enum, so the name table must keep the enum's order.
    return static_cast<ObjectType>(fields.GetEnum(key, GlobalStringConst::ObjectTypeStr));
}

LevelLayerType ReadLayerType(const engine::FieldReader& fields, std::string_view key) {
    return static_cast<LevelLayerType>(fields.GetEnum(key, GlobalStringConst::LevelLayerTypeStr));
}

// A list of [x, y, z] offsets.
std::vector<glm::vec3> ReadPositions(const engine::FieldReader& fields, std::string_view key) {
    // Tested first so that a missing key is reported by its name and not as an exception of the
    // json library.
    if (!fields.Has(key)) {
        fields.Fail(key, "is missing");
    }
    const nlohmann::json& list = fields.Node().at(std::string(key));
    if (!list.is_array()) {
        fields.Fail(key, "must be an array of [x, y, z] vectors");
    }
    std::vector<glm::vec3> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& v = list[i];
        if (!v.is_array() || v.size() != 3) {
            fields.Fail(key, "entry " + std::to_string(i) + " must be an array of three numbers");
        }
        glm::vec3 position{0.0f};
        for (int axis = 0; axis < 3; ++axis) {
            const nlohmann::json& part = v[static_cast<std::size_t>(axis)];
            // Anything that is not a number becomes NaN, so the finite test below rejects wrong
            // types as well.
            const double value = part.is_number() ? part.get<double>() : std::nan("");
            // The value is compared as a double before it is narrowed: 1e39 is finite as a double
            // but lies above a float's largest value, about 3.4e38.
            if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
                fields.Fail(key, "entry " + std::to_string(i) + " must hold numbers within a float's range");
            }
            position[axis] = static_cast<float>(value);
        }
        out.push_back(position);
    }
    return out;
}

GroupParameters ReadGroupParameters(const engine::FieldReader& fields) {
    GroupParameters parameters;
    parameters.Id = fields.GetOr<std::string>("Id", "");
    parameters.ObjectsType = ReadObjectType(fields, "ObjectsType");
    parameters.ContainObjects = fields.Get<std::vector<std::string>>("ContainObjects");
    parameters.ContainObjectPositions = ReadPositions(fields, "ContainObjectPositions");
    return parameters;
}

GroupList ReadGroupList(const engine::FieldReader& fields) {
    GroupList list;
    list.ListName = fields.GetOr<std::string>("ListName", "");
    list.ObjectType = ReadObjectType(fields, "ObjectType");
    for (const engine::FieldReader& entry : fields.Elements("Groups")) {
        list.Groups.push_back(ReadGroupParameters(entry));
    }
    // Without this field the struct's default stays, which names no objects; ShowGroupInOrder
    // fills in its type when it is needed.
    if (fields.Has("EmptyParameter")) {
        list.EmptyParameter = ReadGroupParameters(fields.Child("EmptyParameter"));
    }
    return list;
}

MixGroupsParameters ReadMixGroups(const engine::FieldReader& fields) {
    MixGroupsParameters set;
    set.Id = fields.Get<std::string>("Id");
    set.IsEasterEggMixGroups = fields.GetOr<bool>("IsEasterEggMixGroups", false);
    set.LayerType =
        fields.Has("LayerType") ? ReadLayerType(fields, "LayerType") : LevelLayerType::MixObstacle;
    for (const engine::FieldReader& entry : fields.Elements("GroupsList")) {
        set.GroupsList.push_back(ReadGroupList(entry));
    }
    set.FlipState = fields.GetOr<glm::vec3>("FlipState", glm::vec3{0.0f});
    return set;
}

MixGroupsRadomGroup ReadRadomGroup(const engine::FieldReader& fields) {
    MixGroupsRadomGroup choice;
    choice.Id = fields.Get<std::string>("Id");
    choice.RamGroupKeyList = fields.Get<std::vector<std::string>>("RamGroupKeyList");
    choice.Rank = fields.GetOr<int>("Rank", 0);
    choice.MinOrder = fields.GetOr<int>("MinOrder", 0);
    return choice;
}

LevelLayerElementConfig ReadElementConfig(const engine::FieldReader& fields) {
    LevelLayerElementConfig element;
    element.Id = fields.Get<std::string>("Id");
    element.MixGroupsRadomGroupList = fields.Get<std::vector<std::string>>("MixGroupsRadomGroupList");
    return element;
}

LevelLayerElementGroupConfig ReadElementGroupConfig(const engine::FieldReader& fields) {
    LevelLayerElementGroupConfig content;
    content.Id = fields.Get<std::string>("Id");
    content.ElementConfigList = fields.Get<std::vector<std::string>>("ElementConfigList");
    content.ElementConfigRepeatNo = fields.Get<std::vector<int>>("ElementConfigRepeatNo");
    return content;
}

LevelLayerGlobalConfigElement ReadStage(const engine::FieldReader& fields) {
    LevelLayerGlobalConfigElement stage;
    // A stage that gives neither number starts at 0 and, with an end of -1, never ends.
    stage.StartNo = fields.GetOr<int>("StartNo", 0);
    stage.EndNo = fields.GetOr<int>("EndNo", -1);
    stage.ElementGroupConfigKey = fields.Get<std::string>("ElementGroupConfigKey");
    stage.OneTurnNo = fields.Get<int>("OneTurnNo");
    return stage;
}

LevelLayerGlobalConfig ReadLayer(const engine::FieldReader& fields) {
    LevelLayerGlobalConfig layer;
    layer.Type = ReadLayerType(fields, "Type");
    layer.ShowGroupsNum = fields.Get<int>("ShowGroupsNum");
    layer.GroupsStartPosition = fields.Get<glm::vec3>("GroupsStartPosition");
    layer.GroupsDistanceVec = fields.Get<glm::vec3>("GroupsDistanceVec");
    for (const engine::FieldReader& entry : fields.Elements("GlobalCfgElements")) {
        layer.GlobalCfgElements.push_back(ReadStage(entry));
    }
    layer.ShowNextOffset = fields.Get<float>("ShowNextOffset");
    return layer;
}

// Shared by the five lists of LevelConfig: read gets the reader of one entry and returns the
// finished record, and the records keep the order of the file.
template <class T, class Read>
std::vector<T> ReadList(const engine::FieldReader& fields, std::string_view key, Read read) {
    std::vector<T> out;
    for (const engine::FieldReader& entry : fields.Elements(key)) {
        out.push_back(read(entry));
    }
    return out;
}

} // namespace

// Only the exact names "tree" and "grass" are replaced, so "tree_2" stays as written and a second
// call changes nothing.
void GroupParameters::InitRandomObj() {
    if (ObjectsType != ObjectType::Decorate) {
        return;
    }
    engine::Random& random = engine::Random::Get();
    for (std::string& name : ContainObjects) {
        if (name == "tree") {
            // Range leaves out its upper bound, so the draw is 0 to 3, one number for each tree
            // pool.
            name = "tree_" + std::to_string(random.Range(0, 4));
        }
        if (name == "grass") {
            name = random.Range(0, 6) == 0 ? "grass_2" : "grass_1";
        }
    }
}

void GroupList::Init() {
    for (GroupParameters& parameters : Groups) {
        parameters.InitRandomObj();
    }
}

void MixGroupsParameters::Init() {
    for (GroupList& list : GroupsList) {
        list.Init();
    }
}

GroupParameters& MixGroupsParameters::ShowGroupInOrder(int order) {
    // The order must be an index into GroupsList: at() throws for one past the end, and also for a
    // negative one, which becomes a huge unsigned number.
    GroupList& list = GroupsList.at(static_cast<std::size_t>(order));
    if (!list.Groups.empty()) {
        const int drawn = engine::Random::Get().Range(0, static_cast<int>(list.Groups.size()));
        // The caller gets a reference into the loaded config, and GroupObjectManager keeps its
        // address, so the lists must not be resized or reloaded while arrangements are in use.
        return list.Groups[static_cast<std::size_t>(drawn)];
    }
    // The type has to be set even though nothing is placed, because GroupObjectManager sizes its
    // array and picks its pool by it.
    list.EmptyParameter.ObjectsType = list.ObjectType;
    return list.EmptyParameter;
}

const std::string& LevelLayerElementConfig::RadomGroupKey() const {
    // Static because the function returns a reference, and an empty list has no entry to refer to.
    static const std::string none;
    if (MixGroupsRadomGroupList.empty()) {
        return none;
    }
    // With three entries the draw is 0, 1 or 2; a key listed twice among them comes up in two
    // draws out of three.
    const int drawn = engine::Random::Get().Range(0, static_cast<int>(MixGroupsRadomGroupList.size()));
    return MixGroupsRadomGroupList[static_cast<std::size_t>(drawn)];
}

void LevelConfig::Load(const engine::FieldReader& fields) {
    // Assigning each list replaces what an earlier Load left, so records do not pile up. A failure
    // in a later list leaves the earlier ones already replaced.
    MixGroupsParametesList = ReadList<MixGroupsParameters>(fields, "MixGroupsParametesList", ReadMixGroups);
    MixGroupsRadomGroupList =
        ReadList<MixGroupsRadomGroup>(fields, "MixGroupsRadomGroupList", ReadRadomGroup);
    LevelLayerElementConfigList =
        ReadList<LevelLayerElementConfig>(fields, "LevelLayerElementConfigList", ReadElementConfig);
    LevelLayerElementGroupConfigList = ReadList<LevelLayerElementGroupConfig>(
        fields, "LevelLayerElementGroupConfigList", ReadElementGroupConfig);
    LayerCfgsList = ReadList<LevelLayerGlobalConfig>(fields, "LayerCfgsList", ReadLayer);
}

void LevelConfig::Init() {
    // The names are drawn one after another from the one shared generator, so reordering the
    // records changes which object gets which draw.
    for (MixGroupsParameters& set : MixGroupsParametesList) {
        set.Init();
    }
}
