// Shared pieces of the widget drawing tests: fonts and a small test atlas written into
// the test's content folder, and a fixture that draws through a hidden window (SDL's
// offscreen driver) of half the design canvas, so one canvas unit is half a pixel.
#pragma once

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRoot.h"
#include "engine/window/WindowBackend.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace uitest {

inline const glm::vec4 Red{1, 0, 0, 1};
inline const glm::vec4 Green{0, 1, 0, 1};
inline const glm::vec4 Blue{0, 0, 1, 1};
inline const glm::vec4 White{1, 1, 1, 1};

// The test atlas "Atlas/Test" (64 x 64): "red" and "white" are solid 16 x 16 squares;
// "frame" is 30 x 30 with a blue border 10 pixels wide (its slice borders) round a green
// middle; "spare" is a 16 x 16 transparent area for writes.
inline void WriteTestAtlas(const std::filesystem::path& contentRoot) {
    engine::Texture picture(64, 64);
    const auto fill = [&](int x, int yFromTop, int w, int h, const auto& colorAt) {
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < w; ++column) {
                picture.SetPixel(x + column, 63 - (yFromTop + row), colorAt(column, row));
            }
        }
    };
    fill(0, 0, 16, 16, [](int, int) { return Red; });
    fill(0, 32, 16, 16, [](int, int) { return White; });
    fill(16, 0, 30, 30, [](int c, int r) { return c < 10 || c >= 20 || r < 10 || r >= 20 ? Blue : Green; });
    std::filesystem::create_directories(contentRoot / "Atlas");
    ASSERT_TRUE(picture.SavePng(contentRoot / "Atlas/Test.png"));
    std::ofstream(contentRoot / "Atlas/Test.json")
        << R"({"Texture": "Atlas/Test.png", "Width": 64, "Height": 64,
        "Sprites": [
            {"Name": "red", "X": 0, "Y": 0, "Width": 16, "Height": 16},
            {"Name": "white", "X": 0, "Y": 32, "Width": 16, "Height": 16},
            {"Name": "frame", "X": 16, "Y": 0, "Width": 30, "Height": 30, "Border": [10, 10, 10, 10]},
            {"Name": "spare", "X": 48, "Y": 48, "Width": 16, "Height": 16}
        ]})";
}

inline constexpr const char* CjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* LatinFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// "Fonts/Main" (the CJK face) and "Fonts/Second" (a Latin face).
inline void WriteFonts(const std::filesystem::path& contentRoot) {
    std::filesystem::create_directories(contentRoot / "Fonts");
    std::ofstream(contentRoot / "Fonts/Main.json") << R"({"Files": [")" << CjkFontFile << R"("]})";
    std::ofstream(contentRoot / "Fonts/Second.json") << R"({"Files": [")" << LatinFontFile << R"("]})";
}

class UiDrawTest : public enginetest::EngineTest {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        EngineTest::SetUp();
        m_window = BootOnHiddenWindow(Width, Height);
        if (!m_window) {
            return;
        }
        const std::filesystem::path content = Engine().GetResources().Root();
        WriteTestAtlas(content);
        WriteFonts(content);
        m_canvas = World().CreateGameObject("UiRoot");
        m_canvas->AddComponent<engine::UiRoot>();
    }

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr,
                               const glm::vec2& position = glm::vec2(0.0f)) {
        engine::GameObject* object =
            World().CreateGameObject(name, &(parent ? parent : m_canvas)->GetTransform());
        object->GetTransform().SetLocalPosition({position, 0.0f});
        return object;
    }
    template <class T>
    T* Add(const std::string& name, engine::GameObject* parent = nullptr,
           const glm::vec2& position = glm::vec2(0.0f)) {
        return Object(name, parent, position)->AddComponent<T>();
    }

    // The pixel of the last frame under a canvas point.
    glm::vec4 PixelAt(const glm::vec2& canvas) const {
        const glm::vec2 screen =
            glm::floor(engine::UiRoot::Scale({Width, Height}) * canvas + glm::vec2(Width, Height) * 0.5f);
        const std::optional<engine::Texture> pixel =
            m_window->Capture({static_cast<int>(screen.x), static_cast<int>(screen.y), 1, 1});
        return pixel ? pixel->GetPixel(0, 0) : glm::vec4(-1.0f);
    }

    engine::WindowBackend* m_window = nullptr;
    engine::GameObject* m_canvas = nullptr;
};

inline bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 0.02f) {
    return glm::all(glm::lessThanEqual(glm::abs(glm::vec3(a) - glm::vec3(b)), glm::vec3(tolerance)));
}

} // namespace uitest
