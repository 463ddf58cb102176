// What the hub screens' screenshot tests check: areas of a shot that a part must colour
// (its name, its centre and size in canvas units, the colour and the least pixels of it; a
// shot has half as many pixels a side as the canvas), the colours of the game's art, and
// the hub as a player past its tutorial opens it in a language.
#pragma once

#include "CanvasPixels.h"
#include "support/ScreenshotHarness.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace uitest {

struct Area {
    const char* What;
    glm::vec2 Center;
    glm::vec2 Size;
    bool (*Test)(const glm::vec4&);
    int AtLeast;
};

inline void ExpectAreas(const engine::Texture& shot, const std::vector<Area>& areas) {
    for (const Area& area : areas) {
        EXPECT_GT(CountCanvasPixels(shot, {ScreenshotHarness::Width, ScreenshotHarness::Height}, area.Center,
                                    area.Size, area.Test),
                  area.AtLeast)
            << area.What;
    }
}

// The cards, the buttons of each face and the inks of the texts.
namespace colours {
inline bool Cream(const glm::vec4& c) {
    return c.x > 0.95f && c.y > 0.92f && c.z > 0.82f && c.z < 0.95f;
}
inline bool Green(const glm::vec4& c) {
    return c.y > 0.6f && c.y > c.x + 0.15f && c.y > c.z + 0.15f;
}
inline bool Orange(const glm::vec4& c) {
    return c.x > 0.9f && c.y > 0.5f && c.y < 0.75f && c.z < 0.35f;
}
inline bool Blue(const glm::vec4& c) {
    return c.z > 0.8f && c.x < 0.4f && c.y > 0.5f;
}
// The relative luminance of a shot's colour; white text reads on a colour below 0.18 (a
// contrast of 4.5 or more).
inline float Luminance(const glm::vec4& c) {
    const auto linear = [](float v) { return std::pow(v, 2.2f); };
    return 0.2126f * linear(c.x) + 0.7152f * linear(c.y) + 0.0722f * linear(c.z);
}
// A button tinted dark enough for a white caption (the missions' change buttons).
inline bool DeepBlue(const glm::vec4& c) {
    return c.z > 0.5f && c.z > c.y + 0.2f && c.x < 0.25f && Luminance(c) < 0.18f;
}
inline bool Purple(const glm::vec4& c) {
    return c.x > 0.5f && c.z > 0.8f && c.y < 0.5f;
}
inline bool Red(const glm::vec4& c) {
    return c.x > 0.85f && c.y < 0.45f && c.z < 0.45f;
}
inline bool Gold(const glm::vec4& c) {
    return c.x > 0.8f && c.y > 0.5f && c.z < 0.45f;
}
inline bool Ink(const glm::vec4& c) {
    return c.x < 0.3f && c.y < 0.3f && c.z < 0.4f;
}
} // namespace colours

// The hub past both tutorials, with these numbers stored too, drawn only when shot.
inline ScreenshotHarness::Options HubShot(const char* locale,
                                          std::vector<std::pair<std::string, int>> stored = {}) {
    GameHarness::Options game{.TutorialFinished = true, .FirstScene = SceneType::EduScene};
    game.StoredInts = std::move(stored);
    game.StoredInts.emplace_back("HasFinishEduSelectTutorial", 1);
    return {.Game = std::move(game), .Locale = locale, .DrawOnlyShots = true};
}

// A screenshot test of the hub in each shot language: the game booted past its start-up
// before each case and nothing warned of after it (both only where there is a GL context).
class HubShotTest : public ::testing::TestWithParam<ScreenshotLanguage> {
protected:
    explicit HubShotTest(std::vector<std::pair<std::string, int>> stored = {})
        : m_shots(HubShot(GetParam().Locale, std::move(stored))) {}
    void SetUp() override {
        if (m_shots.Ready()) {
            m_shots.Game().FinishStartUp();
        }
    }
    void TearDown() override {
        if (m_shots.Ready()) {
            EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
        }
    }
    static int Count(const engine::Texture& shot, glm::vec2 center, glm::vec2 size,
                     const std::function<bool(const glm::vec4&)>& test) {
        return CountCanvasPixels(shot, {ScreenshotHarness::Width, ScreenshotHarness::Height}, center, size,
                                 test);
    }

    ScreenshotHarness m_shots;
};

} // namespace uitest
