/*
 * Fills the camera setup in two steps: Load reads and checks the plain values and scene paths,
 * then Resolve turns those paths into transforms through the caller's resolver. Load has to come
 * first, because Resolve works on the path lists it stored. The lengths checked here are what lets
 * the slot numbers in the header be used as indices.
 */
#include "hub/EduCameraConfig.h"

#include "engine/assets/FieldReader.h"

#include <string_view>

namespace {

float Distance(const engine::FieldReader& fields, std::string_view key) {
    const float distance = fields.Get<float>(key);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(distance > 0.0f)) {
        fields.Fail(key, "must be above 0");
    }
    return distance;
}

// With `exactly` unset, `least` is only a lower bound. Asked for exactly 8 entries and given 7,
// the error reads "must hold 8 entries, not 7".
template <class T>
std::vector<T> List(const engine::FieldReader& fields, std::string_view key, std::size_t least,
                    bool exactly) {
    std::vector<T> list = fields.Get<std::vector<T>>(key);
    if (list.size() < least || (exactly && list.size() > least)) {
        fields.Fail(key, std::string(exactly ? "must hold " : "must hold at least ") + std::to_string(least) +
                             " entries, not " + std::to_string(list.size()));
    }
    return list;
}

} // namespace

void EduCameraConfig::Load(const engine::FieldReader& fields) {
    CameraControllerPath = fields.Get<std::string>("CameraController");
    MoveSpeed = fields.Get<float>("MoveSpeed");
    LevelPrepareDistance = Distance(fields, "LevelPrepareDistance");
    Level0Distance = Distance(fields, "Level0Distance");
    Level1Distance = Distance(fields, "Level1Distance");
    Level2Distance = Distance(fields, "Level2Distance");
    VendingMachineDistance = Distance(fields, "VendingMachineDistance");
    PartyDefaultDistance = Distance(fields, "PartyDefaultDistance");
    PartyScoreDistance = Distance(fields, "PartyScoreDistance");
    StartDistance = Distance(fields, "StartDistance");
    LevelPrepareTilt = fields.Get<float>("LevelPrepareTilt");
    Level0Tilt = fields.Get<float>("Level0Tilt");
    Level1Tilt = fields.Get<float>("Level1Tilt");
    Level2Tilt = fields.Get<float>("Level2Tilt");
    VendingMachineTilt = fields.Get<float>("VendingMachineTilt");
    PartyDefaultTilt = fields.Get<float>("PartyDefaultTilt");
    PartyScoreTilt = fields.Get<float>("PartyScoreTilt");
    StartTilt = fields.Get<float>("StartTilt");
    // Six fixed views plus eight islands make 14 entries at least; a longer list is accepted, and
    // its extra entries are resolved like the others.
    ThemeTargetPositionPaths = List<std::string>(fields, "ThemeTargetPositionList", TargetCount, false);
    VendingMachineTargetPositionPaths =
        List<std::string>(fields, "VendingMachineTargetPositionList", IslandCount, true);
    PartyPositionConfigList = List<glm::vec3>(fields, "PartyPositionConfigList", PartyStateCount, true);
    PartyDistanceConfigList = List<float>(fields, "PartyDistanceConfigList", PartyStateCount, true);
    // The same test as in Distance, NaN included, but the error names the whole list and not the
    // entry.
    for (const float distance : PartyDistanceConfigList) {
        if (!(distance > 0.0f)) {
            fields.Fail("PartyDistanceConfigList", "must hold distances above 0");
        }
    }
    PartyTiltConfigList = List<float>(fields, "PartyTiltConfigList", PartyStateCount, true);
}

// The transforms are only pointed to, not owned, so they must outlive the use of this config. Each
// list is replaced as a whole, so resolving again does not append.
void EduCameraConfig::Resolve(const PathResolver& resolve) {
    CameraController = resolve(CameraControllerPath, "CameraController");
    const auto resolveList = [&](const std::vector<std::string>& paths, const std::string& field) {
        std::vector<engine::Transform*> list;
        list.reserve(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // Entry i of the result belongs to path i, which keeps the slots valid. A failure for
            // island 0 is named "ThemeTargetPositionList[6]".
            list.push_back(resolve(paths[i], field + "[" + std::to_string(i) + "]"));
        }
        return list;
    };
    ThemeTargetPositionList = resolveList(ThemeTargetPositionPaths, "ThemeTargetPositionList");
    VendingMachineTargetPositionList =
        resolveList(VendingMachineTargetPositionPaths, "VendingMachineTargetPositionList");
}
