// Utilities that many parts of the game share: interpolation, a fast square root, animator
// parameters, tag tests, hiding positions, asset paths built from ids, random picks,
// screen-to-canvas mapping, pictures for the texture cache, screenshots for sharing and
// achievement reporting. Records, the run, the world, the screens and the hub call them.
#pragma once

#include "engine/time/Random.h"
#include "frame/FloatUnionLong.h"
#include "frame/GameService.h"
#include "frame/types/TagType.h"
#include "frame/types/ThemeType.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
struct PixelRect;
class Texture;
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

    // Animator parameters by id (StringToHash of the name) or by name. A ready animator
    // takes the value and gives true. One that has not entered its first state yet takes
    // it too when it is active and enabled, but gives false; a switched-off one (and a
    // missing one, for the bool by id) takes nothing and gives false.
    static bool AnimatorSetBool(engine::Animator* animator, int hashCode, bool newState);
    static bool AnimatorSetBool(engine::Animator& animator, std::string_view name, bool newState);
    static bool AnimatorSetInteger(engine::Animator& animator, int hashCode, int newState);
    static bool AnimatorSetInteger(engine::Animator& animator, std::string_view name, int newState);
    static bool AnimatorSetFloat(engine::Animator& animator, int hashCode, float newState);
    static bool AnimatorSetFloat(engine::Animator& animator, std::string_view name, float newState);

    // The object's tag is the name of `type`; for a collider, the tag of its own object.
    static bool TagCompare(const engine::Transform& transform, TagType type);
    static bool TagCompare(const engine::Collider& collider, TagType type);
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

    // The packaged picture "<path>/<index>" (index in decimal, "TextureCache/Theme/0");
    // null, with a log line, when it is missing.
    static std::shared_ptr<engine::Texture> CacheTexture(std::string_view path, int index);
    // The pixels of a picture as the texture holds them: four bytes (r, g, b, a) a pixel,
    // rows from the bottom. Empty when the packaged picture is missing.
    static std::vector<std::uint8_t> CacheTextureColor(std::string_view path, int index);
    static std::vector<std::uint8_t> CacheTextureColor(const engine::Texture& texture);

    // The last drawn frame's pixels inside `rect` (x and y from the bottom-left corner) as
    // PNG bytes. The rectangle is cut to the screen first, so a capture area that a tall
    // screen pushes past its edges still gives the part that is shown. The picture is
    // opaque: the frame's alpha is not kept. Empty, with a warning, when no part of the
    // rectangle is on the screen or the device keeps no drawn frame.
    static std::vector<std::uint8_t> CaptureScreenshot(const engine::PixelRect& rect);
    // The whole screen.
    static std::vector<std::uint8_t> CaptureScreenshotAll();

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
