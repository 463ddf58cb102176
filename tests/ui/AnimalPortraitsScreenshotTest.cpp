// The head icon of every character type with its name from the text bank, twenty-five to a
// frame, in English and simplified Chinese (portraits-<language>-<sheet>.png), and all of
// them tinted black as the score screen shows an animal not found yet
// (portraits-unfound.png); saved with the other screenshots. Each head must fill its cell in
// colour, each name print inside its box, and each black head keep an outline that is not
// a plain disc: ears, horns, a crest or a beak stand out of its round face.
#include "CanvasPixels.h"
#include "WidgetGame.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "frame/Util.h"
#include "pictures/AnimalLook.h"
#include "support/FrameShot.h"
#include "support/ScreenshotHarness.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int Columns = 5;
constexpr int PerSheet = 25;
constexpr float Cell = 200.0f;
constexpr float Head = 150.0f;

class AnimalPortraitsScreenshot : public ::testing::Test {
protected:
    void Open(LanguageType language) {
        m_game = WidgetGame::OnHiddenWindow(language, Width, Height);
        if (!m_game) {
            GTEST_SKIP() << "no GL context";
        }
        m_root = m_game->World().CreateGameObject("UiRoot");
        m_root->AddComponent<engine::UiRoot>();
        m_common = engine::Atlas::Get("Atlas/Common");
        // A grey card behind the heads, so that black ones show.
        engine::GameObject* card = m_game->World().CreateGameObject("Card", &m_root->GetTransform());
        auto* sprite = card->AddComponent<engine::Sprite>();
        sprite->SetAtlas(m_common);
        sprite->SetSpriteName("white");
        sprite->SetSize({1080.0f, 1920.0f});
        sprite->SetColor({0.5f, 0.5f, 0.54f, 1.0f});
    }

    // The middle of the cell of the index-th picture of a sheet, in canvas units.
    static glm::vec2 CellCentre(int index, int columns, float cell) {
        const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2.0f;
        const float row = static_cast<float>(index / columns);
        return {column * cell, 800.0f - row * cell * 1.6f};
    }

    engine::Sprite* HeadAt(int type, glm::vec2 at, float size) {
        engine::GameObject* object =
            m_game->World().CreateGameObject("Head" + std::to_string(type), &m_root->GetTransform());
        object->GetTransform().SetLocalPosition({at, 0});
        auto* sprite = object->AddComponent<engine::Sprite>();
        sprite->SetAtlas(m_common);
        sprite->SetSpriteName(Util::GetCharacterHeadName(type));
        sprite->SetSize({size, size});
        return sprite;
    }

    engine::Texture Shot(const std::string& name) {
        m_game->Step();
        return CaptureFrame(m_game->Window(), ScreenshotFile(name));
    }

    static int Count(const engine::Texture& shot, glm::vec2 centre, glm::vec2 size,
                     const std::function<bool(const glm::vec4&)>& test) {
        return uitest::CountCanvasPixels(shot, {Width, Height}, centre, size, test);
    }

    std::unique_ptr<WidgetGame> m_game;
    engine::GameObject* m_root = nullptr;
    std::shared_ptr<engine::Atlas> m_common;
};

bool Colourful(const glm::vec4& c) {
    return std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z}) > 0.12f || std::min({c.x, c.y, c.z}) > 0.75f;
}

TEST_F(AnimalPortraitsScreenshot, EveryHeadShowsWithItsName) {
    for (const auto& [language, tag] :
         {std::pair{LanguageType::English, "en"}, std::pair{LanguageType::SimpleChinese, "zh"}}) {
        Open(language);
        if (!m_game) {
            return;
        }
        for (int sheet = 0; sheet * PerSheet < pictures::CharacterTypeCount; ++sheet) {
            SCOPED_TRACE(std::string(tag) + " sheet " + std::to_string(sheet));
            std::vector<engine::GameObject*> shown;
            for (int i = 0; i < PerSheet && sheet * PerSheet + i < pictures::CharacterTypeCount; ++i) {
                const int type = sheet * PerSheet + i;
                const glm::vec2 at = CellCentre(i, Columns, Cell);
                shown.push_back(HeadAt(type, at, Head)->GetGameObject());
                engine::Label* name = m_game->NewLabel("Name" + std::to_string(type), m_root);
                name->GetTransform()->SetLocalPosition({at.x, at.y - Head * 0.5f - 40.0f, 0});
                name->SetSize({Cell - 8.0f, 60.0f});
                name->SetFontSize(34.0f);
                name->SetText(m_game->Bank().GetCharacterTypeName(type));
                shown.push_back(name->GetGameObject());
            }
            const engine::Texture shot = Shot("portraits-" + std::string(tag) + "-" + std::to_string(sheet));
            ScreenshotHarness::ExpectTextsFit(*m_root);
            for (int i = 0; i < PerSheet && sheet * PerSheet + i < pictures::CharacterTypeCount; ++i) {
                const int type = sheet * PerSheet + i;
                EXPECT_FALSE(m_game->Bank().GetCharacterTypeName(type).empty()) << "type " << type;
                EXPECT_GT(Count(shot, CellCentre(i, Columns, Cell), {Head * 0.5f, Head * 0.5f}, Colourful), 0)
                    << "the head of type " << type << " in colour";
            }
            for (engine::GameObject* object : shown) {
                m_game->World().Destroy(object);
            }
            m_game->Step();
        }
        m_game.reset();
    }
}

// A black head whose outline is its face's circle alone covers no more than that disc;
// ears, horns, crests, beaks and necks reach out past it.
TEST_F(AnimalPortraitsScreenshot, UnfoundHeadsKeepTheirOutlines) {
    Open(LanguageType::English);
    if (!m_game) {
        return;
    }
    constexpr int Across = 9;
    constexpr float Small = 110.0f;
    for (int type = 0; type < pictures::CharacterTypeCount; ++type) {
        HeadAt(type, CellCentre(type, Across, Small * 1.05f) + glm::vec2(0.0f, -60.0f), Small)
            ->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    const engine::Texture shot = Shot("portraits-unfound");
    const auto black = [](const glm::vec4& c) { return c.x < 0.1f && c.y < 0.1f && c.z < 0.1f; };
    // The face's circle with its rim: radius 0.385 of the icon.
    const float scale = engine::UiRoot::Scale({Width, Height});
    const float disc = 3.14159f * std::pow(0.385f * Small * scale, 2.0f);
    for (int type = 0; type < pictures::CharacterTypeCount; ++type) {
        const glm::vec2 at = CellCentre(type, Across, Small * 1.05f) + glm::vec2(0.0f, -60.0f);
        const int all = Count(shot, at, {Small, Small}, black);
        EXPECT_GT(static_cast<float>(all), disc * 1.05f)
            << "type " << type << " keeps an outline past its face";
    }
}

} // namespace
