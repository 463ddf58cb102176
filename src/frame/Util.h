// Utilities that many parts of the game share: interpolation, a fast square root, tag
// tests, hiding positions, asset paths built from ids, random picks, screen-to-canvas
// mapping and achievement reporting. Records, the run, the world, the screens and the hub call them.
#pragma once

#include "engine/time/Random.h"
#include "frame/FloatUnionLong.h"
#include "frame/GameService.h"
#include "frame/types/TagType.h"
#include "frame/types/ThemeType.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Util {
public:
    // Smooth-step from start to mid while resultRate is below midInRate, then linear from
    // mid to end; both rates are clamped to 0..1. midInRate must stay below 1 whenever
    // resultRate can reach 1.
    static float ParaboleLerp(float start, float end, float mid, float midInRate, float resultRate);
    // An approximate square root of a non-negative number (two Newton steps on the inverse
    // square root); `middle` is scratch and its upper half takes part, so pass it zeroed.
    static float QuickSqrt(FloatUnionLong& middle, float number);

    // The object's tag is the name of `type`.
    static bool TagCompare(const engine::Transform& transform, TagType type);
    // Out of sight below its parent: local y becomes -100, x and z kept.
    static void TempHideObj(engine::GameObject& object);
    static void TempHideObj(engine::Transform& transform);
    // Out of sight in the world: a rock moves to (0, -1000, 0).
    static void TempHideRock(engine::Transform& transform);
    // The yaw (about the vertical axis only, -90 to 90 degrees) that turns a hit rock or
    // skeleton away from the centre.
    static glm::quat ColliderRotation(const glm::vec3& colliderPosition, const glm::vec3& centerPosition);

    // Asset paths and sprite names from a character id padded to three digits (7 gives "007").
    static std::string GetCharacterPrefabPath(int id);
    static std::string GetEduCharacterPrefabPath(int id);
    static std::string GetCharacterHeadName(int id);
    // The themed rock folder followed by the rock's name.
    static std::string GetRockPath(std::string_view name, ThemeType type);
    // The object template of a themed rock; null (with a warning) when there is none.
    static const nlohmann::json* LoadRock(std::string_view name, ThemeType type);

    // `number` distinct random integers in [min, max). When the range holds fewer, an
    // error line is logged and every integer of the range is returned in random order.
    static std::vector<int> GenerateRandomIntArray(int min, int max, int number);
    // One element at a uniformly random index; an empty list throws std::out_of_range.
    template <class T>
    static T SelectRandomElementToNewList(const std::vector<T>& list);

    // A screen point in pixels to canvas units with the origin at the centre: a portrait
    // screen maps to 1080 x 1920, any other to 1536 x 2048; z is 0.
    static glm::vec3 RealScreenPosition(const glm::vec3& objPosition, int screenWidth, int screenHeight);

    // Reports the achievement as complete when nowValue / baseValue is at least 1.
    static void SynAchievement(GameService::AchievementType type, int nowValue, int baseValue);

    // The colour of the island screens, the same for every island.
    static glm::vec4 GetUiThemeColor(ThemeType type);
    // The packaged JSON resource at `path`.
    static const nlohmann::json& GetJsonData(std::string_view path);
    // The canvas width that a screen of this shape shows at the canvas height.
    static int GetScaleWidth(int screenWidth, int screenHeight);
};

template <class T>
T Util::SelectRandomElementToNewList(const std::vector<T>& list) {
    const int index = engine::Random::Get().Range(0, static_cast<int>(list.size()));
    return list.at(static_cast<std::size_t>(index));
}
