/*
 * Stateless helpers: each result comes from the arguments, the engine reached through
 * GameContext::Current(), or the shared random source. The animator setters all go through
 * SetParameter, so they share one rule for when a value is taken. The character paths share
 * PaddedId, and the texture and screenshot overloads narrow down to one worker each. Failed rock
 * lookups and captures log a warning and return null or empty data, so callers must test the
 * result.
 */
#include "frame/Util.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "frame/GlobalStringConst.h"
#include "frame/context/GameContext.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// 7 gives "007" and 42 gives "042"; ids from 100 up are written as they are.
std::string PaddedId(int id) {
    const char* padding = id < 10 ? "00" : id < 100 ? "0" : "";
    return padding + std::to_string(id);
}

// The cubic has zero slope at both ends, so the value starts and stops gently: x = 0.25 covers
// about 0.156 of the way, x = 0.5 exactly half.
float SmoothStep(float from, float to, float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return from + (to - from) * (3.0f * x * x - 2.0f * x * x * x);
}

// A ready animator takes the value; one still before its first state takes it while it is
// active and enabled; a switched-off one takes nothing.
template <class Set>
bool SetParameter(engine::Animator& animator, Set set) {
    if (animator.IsInitialized()) {
        set();
        return true;
    }
    // The setter runs here too although the result is false, so a false result alone does not mean
    // that the value was dropped.
    if (animator.IsActiveAndEnabled()) {
        set();
    }
    return false;
}

// Text for the log lines, position first and then size, such as "(0, 10, 200 x 50)".
std::string DescribeRect(const engine::PixelRect& rect) {
    std::string text = "(";
    text += std::to_string(rect.X);
    text += ", ";
    text += std::to_string(rect.Y);
    text += ", ";
    text += std::to_string(rect.Width);
    text += " x ";
    text += std::to_string(rect.Height);
    text += ")";
    return text;
}

} // namespace

// With start 0, mid 4, end 10 and midInRate 0.5, a resultRate of 0.25 gives 2 and 0.75 gives 7. A
// midInRate of 0 skips the first branch, so t / m never divides by zero.
float Util::ParaboleLerp(float start, float end, float mid, float midInRate, float resultRate) {
    const float t = std::clamp(resultRate, 0.0f, 1.0f);
    const float m = std::clamp(midInRate, 0.0f, 1.0f);
    if (t < m) {
        return SmoothStep(start, mid, t / m);
    }
    const float x = std::clamp((t - m) / (1.0f - m), 0.0f, 1.0f);
    return mid + (end - mid) * x;
}

float Util::QuickSqrt(FloatUnionLong& middle, float number) {
    middle.SetFloatValue(number);
    std::int64_t i = middle.LongValue;
    // Halving the float's bit pattern and subtracting it from the constant gives a first guess at
    // 1 / sqrt(number). The shift also moves the lowest bit of the upper half into bit 31, which
    // is why that half has to be zero.
    i = 0x5f3759df - (i >> 1);
    float y = std::bit_cast<float>(static_cast<std::uint32_t>(i));
    y = y * (1.5f - 0.5f * number * y * y);
    y = y * (1.5f - 0.5f * number * y * y);
    // Multiplying the inverse root by the number gives the root itself, and makes an input of 0
    // come out as 0 without a special case.
    return y * number;
}

bool Util::AnimatorSetBool(engine::Animator* animator, int hashCode, bool newState) {
    // The null test must stay on the left: && stops there, before the pointer is dereferenced.
    return animator != nullptr && SetParameter(*animator, [&] { animator->SetBool(hashCode, newState); });
}

bool Util::AnimatorSetBool(engine::Animator& animator, std::string_view name, bool newState) {
    return SetParameter(animator, [&] { animator.SetBool(name, newState); });
}

bool Util::AnimatorSetInteger(engine::Animator& animator, int hashCode, int newState) {
    return SetParameter(animator, [&] { animator.SetInteger(hashCode, newState); });
}

bool Util::AnimatorSetInteger(engine::Animator& animator, std::string_view name, int newState) {
    return SetParameter(animator, [&] { animator.SetInteger(name, newState); });
}

bool Util::AnimatorSetFloat(engine::Animator& animator, int hashCode, float newState) {
    return SetParameter(animator, [&] { animator.SetFloat(hashCode, newState); });
}

bool Util::AnimatorSetFloat(engine::Animator& animator, std::string_view name, float newState) {
    return SetParameter(animator, [&] { animator.SetFloat(name, newState); });
}

bool Util::TagCompare(const engine::Transform& transform, TagType type) {
    return transform.GetGameObject()->CompareTag(GlobalStringConst::GetString(type));
}

bool Util::TagCompare(const engine::Collider& collider, TagType type) {
    return collider.GetGameObject()->CompareTag(GlobalStringConst::GetString(type));
}

void Util::TempHideObj(engine::GameObject& object) {
    TempHideObj(object.GetTransform());
}

void Util::TempHideObj(engine::Transform& transform) {
    glm::vec3 position = transform.LocalPosition();
    position.y = -100.0f;
    transform.SetLocalPosition(position);
}

void Util::TempHideRock(engine::Transform& transform) {
    transform.SetPosition(glm::vec3(0.0f, -1000.0f, 0.0f));
}

glm::quat Util::ColliderRotation(const glm::vec3& colliderPosition, const glm::vec3& centerPosition) {
    const glm::vec3 d = centerPosition - colliderPosition;
    float yaw = 0.0f;
    if (d.x != 0.0f) {
        // The ratio drops the sign of the direction, so opposite offsets give the same yaw: (1, 0,
        // 1) and (-1, 0, -1) both give -45 degrees. The height difference plays no part.
        yaw = std::atan(-d.z / d.x) / 3.1415927f * 180.0f;
    } else if (d.z > 0.0f) {
        // Straight along z the ratio would divide by zero, so the quarter turn is set directly.
        // When both x and z match, the yaw stays 0.
        yaw = -90.0f;
    } else if (d.z < 0.0f) {
        yaw = 90.0f;
    }
    return engine::Transform::FromEuler(glm::vec3(0.0f, yaw, 0.0f));
}

std::string Util::GetCharacterPrefabPath(int id) {
    return "Prefab/Character/Car/car_" + PaddedId(id);
}

std::string Util::GetEduCharacterPrefabPath(int id) {
    return "Prefab/EduCharacter/Car/car_" + PaddedId(id);
}

std::string Util::GetCharacterHeadName(int id) {
    return PaddedId(id);
}

std::string Util::GetRockPath(std::string_view name, ThemeType type) {
    // The theme's numeric value is the index, so the entries of RockPath must stay in step with
    // ThemeType.
    std::string path(GlobalStringConst::RockPath.at(static_cast<std::size_t>(type)));
    path += name;
    return path;
}

// A file counts as a template when it is a JSON object with a string under "Name"; a file without
// that is reported like a missing one. The pointer refers to the tree that LoadJson returned by
// reference, so the caller does not own it.
const nlohmann::json* Util::LoadRock(std::string_view name, ThemeType type) {
    const std::string path = GetRockPath(name, type);
    engine::Resources& resources = GameContext::Current().Engine().GetResources();
    if (resources.Exists(path)) {
        const nlohmann::json& tree = resources.LoadJson(path);
        if (const auto found = tree.find("Name");
            tree.is_object() && found != tree.end() && found->is_string()) {
            return &tree;
        }
    }
    engine::Log::Warning("LoadRock: no object template at " + engine::Resources::DisplayName(path));
    return nullptr;
}

std::vector<int> Util::GenerateRandomIntArray(int min, int max, int number) {
    // The subtraction is done in 64 bits because max - min can overflow an int. A reversed range
    // counts as empty.
    const std::int64_t candidates = std::max<std::int64_t>(0, static_cast<std::int64_t>(max) - min);
    if (candidates < number) {
        engine::Log::Error("CustomGame GenerateRandomIntArray Error");
    }
    // Capping the count at the number of candidates is what lets the loop below end: asking for 5
    // from [0, 3) gives 3. A negative number gives an empty list.
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(number, 0, candidates));
    std::vector<int> result;
    result.reserve(count);
    engine::Random& random = engine::Random::Get();
    // Repeated draws are thrown away and drawn again. The nearer count comes to the size of the
    // range, the more redraws it takes, and each draw searches the whole list, so this suits small
    // counts.
    while (result.size() < count) {
        const int drawn = random.Range(min, max);
        if (std::find(result.begin(), result.end(), drawn) == result.end()) {
            result.push_back(drawn);
        }
    }
    return result;
}

glm::vec3 Util::RealScreenPosition(const glm::vec3& objPosition, int screenWidth, int screenHeight) {
    // Integer division gives 0 when the width is smaller than the height, so a square screen
    // counts as not portrait. The height must not be 0.
    const bool portrait = screenWidth / screenHeight < 1;
    const float canvasWidth = portrait ? 1080.0f : 1536.0f;
    const float canvasHeight = portrait ? 1920.0f : 2048.0f;
    // On a 1080 x 1920 screen, (540, 960) maps to (0, 0) and (1080, 1920) to (540, 960).
    return {(objPosition.x / static_cast<float>(screenWidth) - 0.5f) * canvasWidth,
            (objPosition.y / static_cast<float>(screenHeight) - 0.5f) * canvasHeight, 0.0f};
}

std::shared_ptr<engine::Texture> Util::CacheTexture(std::string_view path, int index) {
    std::string assetPath(path);
    assetPath += '/';
    assetPath += std::to_string(index);
    return GameContext::Current().Engine().GetResources().LoadTexture(assetPath);
}

std::vector<std::uint8_t> Util::CacheTextureColor(std::string_view path, int index) {
    const std::shared_ptr<engine::Texture> texture = CacheTexture(path, index);
    return texture ? CacheTextureColor(*texture) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> Util::CacheTextureColor(const engine::Texture& texture) {
    return texture.Pixels();
}

std::vector<std::uint8_t> Util::CaptureScreenshot(const engine::PixelRect& rect) {
    const engine::RenderTarget* drawn = GameContext::Current().Engine().Device().DrawnFrame();
    if (drawn == nullptr) {
        engine::Log::Warning("CaptureScreenshot: this device keeps no drawn frame");
        return {};
    }
    const engine::PixelRect frame = drawn->Whole();
    // The edges are worked out in 64 bits so that position plus size cannot overflow. A rectangle
    // at x = -20 with width 100 keeps columns 0 to 79 of a frame that starts at 0.
    const std::int64_t left = std::max<std::int64_t>(rect.X, frame.X);
    const std::int64_t bottom = std::max<std::int64_t>(rect.Y, frame.Y);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{rect.X} + rect.Width, std::int64_t{frame.X} + frame.Width);
    const std::int64_t top =
        std::min<std::int64_t>(std::int64_t{rect.Y} + rect.Height, std::int64_t{frame.Y} + frame.Height);
    // This also catches rectangles of zero or negative size and those that merely touch the
    // frame's edge.
    if (right <= left || top <= bottom) {
        engine::Log::Warning("CaptureScreenshot: " + DescribeRect(rect) + " is off the " +
                             std::to_string(frame.Width) + " x " + std::to_string(frame.Height) + " screen");
        return {};
    }
    const engine::PixelRect onScreen{static_cast<int>(left), static_cast<int>(bottom),
                                     static_cast<int>(right - left), static_cast<int>(top - bottom)};
    std::optional<engine::Texture> shot = drawn->Capture(onScreen);
    if (!shot) {
        engine::Log::Warning("CaptureScreenshot: could not read " + DescribeRect(onScreen));
        return {};
    }
    std::vector<std::uint8_t>& pixels = shot->Pixels();
    // Alpha is the fourth byte of each pixel, so the loop visits bytes 3, 7, 11 and so on; it must
    // run before the PNG is encoded.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = 255;
    }
    return shot->EncodePng();
}

std::vector<std::uint8_t> Util::CaptureScreenshotAll() {
    return CaptureScreenshot({0, 0, engine::Screen::Width(), engine::Screen::Height()});
}

void Util::SynAchievement(GameService::AchievementType type, int nowValue, int baseValue) {
    // Both values become floats first, so 7 of 10 is 0.7 and reports nothing; partial progress is
    // not sent.
    if (static_cast<float>(nowValue) / static_cast<float>(baseValue) >= 1.0f) {
        GameService::ReportAchievement(type, 100.0f);
    }
}

glm::vec4 Util::GetUiThemeColor(ThemeType /*type*/) {
    return {1.0f, 0.9098039f, 0.41960785f, 1.0f};
}

const nlohmann::json& Util::GetJsonData(std::string_view path) {
    return GameContext::Current().Engine().GetResources().LoadJson(path);
}

int Util::GetScaleWidth(int screenWidth, int screenHeight) {
    // A 1080 x 1920 screen gives 1080 and a 1536 x 2048 one gives 1440; a fractional result is cut
    // off, not rounded.
    return static_cast<int>(static_cast<float>(screenWidth) / static_cast<float>(screenHeight) * 1080.0f /
                            0.5625f);
}
