/*
 * Applies one of two configured collider sizes by screen orientation: Load checks that both exist,
 * Awake finds the collider and Start sets the size once.
 */
#include "ui/BoxColliderAdaptive.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

#include <stdexcept>

void BoxColliserAdptiveConfig::Load(const engine::FieldReader& fields) {
    WidthArray = fields.Get<std::vector<float>>("WidthArray");
    HeightArray = fields.Get<std::vector<float>>("HeightArray");
    if (WidthArray.size() < 2) {
        fields.Fail("WidthArray", "needs a portrait and a landscape width");
    }
    if (HeightArray.size() < 2) {
        fields.Fail("HeightArray", "needs a portrait and a landscape height");
    }
}

void BoxColliderAdaptive::Load(const engine::FieldReader& fields) {
    Config.Load(fields.Child("Config"));
}

void BoxColliderAdaptive::Awake() {
    m_collider = GetGameObject()->GetComponent<engine::BoxCollider2D>();
    // Stopping here names the object at fault; Start uses the collider without a check.
    if (!m_collider) {
        throw std::logic_error("BoxColliderAdaptive on '" + GetGameObject()->Name() +
                               "' finds no BoxCollider2D");
    }
}

void BoxColliderAdaptive::Start() {
    // Integer division: 1080 / 1920 is 0 and takes entry 0, while 1920 / 1080 is 1 and takes entry
    // 1, as does a square screen.
    const std::size_t entry = engine::Screen::Width() / engine::Screen::Height() <= 0 ? 0 : 1;
    m_collider->SetSize({Config.WidthArray.at(entry), Config.HeightArray.at(entry)});
}
