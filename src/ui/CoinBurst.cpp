/*
 * Lays out a target for each coin once, in the constructor, and then moves the coins by a single
 * factor that runs from 0 to 1 over the burst. Play resets the clock and shows the object, Update
 * advances the clock, and Place turns the factor into positions and alpha.
 */
#include "ui/CoinBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace {

// The coins fan out below and beside the counter, each a little further than the last,
// then drift up as they fade.
constexpr float Spread = 190.0f;
constexpr float Rise = 90.0f;

} // namespace

CoinBurst::CoinBurst(const engine::PartScope& effect) : m_object(effect.Object()) {
    const std::vector<engine::PartScope> rows = effect.Rows("", CoinCount);
    m_coins.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The angles run evenly from 1.15 pi to 1.85 pi, about 207 to 333 degrees, where the sine
        // is negative, so each target lies below the centre.
        const float angle = glm::pi<float>() * (1.15f + 0.7f * static_cast<float>(i) / (CoinCount - 1));
        // The reach cycles through 133, 161.5 and 190 as i % 3 goes 0, 1, 2, so neighbouring coins
        // do not form a plain arc.
        const float reach = Spread * (0.7f + 0.3f * static_cast<float>(i % 3) / 2.0f);
        m_coins.push_back({rows[i].Require<engine::Sprite>(""),
                           rows[i].Require<engine::Transform>(""),
                           {std::cos(angle) * reach, std::sin(angle) * reach}});
    }
    if (engine::GameObject* object = m_object.Get()) {
        object->SetActive(false);
    }
}

void CoinBurst::Play() {
    m_time = 0.0f;
    m_playing = true;
    if (engine::GameObject* object = m_object.Get()) {
        object->SetActive(true);
    }
    // Puts the coins back at the centre, fully opaque, before the first Update.
    Place(0.0f);
}

void CoinBurst::Update(float delta) {
    if (!m_playing) {
        return;
    }
    m_time += delta;
    if (m_time >= Duration) {
        m_playing = false;
        if (engine::GameObject* object = m_object.Get()) {
            object->SetActive(false);
        }
        return;
    }
    Place(m_time / Duration);
}

void CoinBurst::Place(float factor) {
    // A quarter sine wave: fast at first, slowing to the full target at factor 0.5. The fade
    // starts only then, so at 0.75 the alpha is 0.5.
    const float out = std::sin(std::min(factor * 2.0f, 1.0f) * glm::half_pi<float>());
    const float fade = factor < 0.5f ? 1.0f : 1.0f - (factor - 0.5f) * 2.0f;
    for (const Coin& coin : m_coins) {
        if (engine::Transform* transform = coin.Transform.Get()) {
            transform->SetLocalPosition({coin.Target.x * out, coin.Target.y * out + Rise * factor, 0.0f});
        }
        if (engine::Sprite* sprite = coin.Sprite.Get()) {
            sprite->SetAlpha(fade);
        }
    }
}
