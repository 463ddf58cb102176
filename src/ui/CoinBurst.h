// The burst of coins over the hub screen's coin counter when coins are added: a handful of
// coin sprites (the children of "CoinEffect") spring out of the counter, rise and fade. The
// screen draws it itself, since the screens have no particles; the hub screen plays and
// ticks it.
#pragma once

#include "engine/core/Handle.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class GameObject;
class PartScope;
class Sprite;
class Transform;
} // namespace engine

class CoinBurst {
public:
    // How long one burst lasts, in seconds of unscaled time.
    static constexpr float Duration = 0.8f;
    static constexpr int CoinCount = 8;

    // Binds the burst's object and its first CoinCount children, each a coin sprite; hidden.
    explicit CoinBurst(const engine::PartScope& effect);

    // Starts a burst from the counter again, also while one is playing.
    void Play();
    // Moves the coins `delta` seconds on; the burst switches itself off at its end.
    void Update(float delta);
    bool IsPlaying() const { return m_playing; }

private:
    struct Coin {
        engine::Handle<engine::Sprite> Sprite;
        engine::Handle<engine::Transform> Transform;
        // Where the coin flies to, from the burst's centre, in canvas units.
        glm::vec2 Target{0.0f};
    };
    void Place(float factor);

    engine::Handle<engine::GameObject> m_object;
    std::vector<Coin> m_coins;
    float m_time = 0.0f;
    bool m_playing = false;
};
