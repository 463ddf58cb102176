// A particle effect on a game object: emits square sprites from the object in a cone
// around its Forward, moves them on scaled game time and lets them die after their
// lifetime. Game code plays, stops and retunes it; the renderer draws each system's
// live particles as camera-facing quads in one alpha-blended batch.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/time/Random.h"

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class FieldReader;

class ParticleSystem final : public Behaviour {
public:
    // Positions and velocities are in the object's local space unless the system
    // simulates in world space; colour and size are fixed when the particle is born.
    struct Particle {
        glm::vec3 Position{0.0f};
        glm::vec3 Velocity{0.0f};
        glm::vec4 Color{1.0f};
        float Size = 1.0f;
        float Age = 0.0f;
        float Lifetime = 1.0f;
    };

    ParticleSystem();

    // Fields: Loop, Duration, PlayOnAwake, StartLifetime, StartSpeed, StartSize, StartColor
    // ([r, g, b] or [r, g, b, a]), EmissionRate, BurstCount, GravityModifier, ShapeAngle,
    // WorldSpace, MaxParticles, Texture (the asset path of a picture).
    void Load(const FieldReader& fields);

    // Starts emitting from the start of a cycle; does nothing while already playing.
    void Play();
    // Stops emitting; live particles run out their lifetimes.
    void Stop();
    // Removes every live particle.
    void Clear();
    // From Play until Stop; a system that does not loop also stops once its cycle has
    // ended and its last particle has died.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    // Advances the effect by `seconds` of game time (Update does it with the frame's time).
    void Simulate(float seconds);

    std::span<const Particle> Particles() const { return {m_particles.data(), m_count}; }
    std::size_t ParticleCount() const { return m_count; }

    bool Loop() const { return m_loop; }
    // A system that stops looping emits until the end of its current cycle.
    void SetLoop(bool loop) { m_loop = loop; }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds);
    bool PlayOnAwake() const { return m_playOnAwake; }
    // Plays whenever its object becomes active.
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    float StartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float seconds);
    float StartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(float speed) { m_startSpeed = speed; }
    float StartSize() const { return m_startSize; }
    void SetStartSize(float size);
    const glm::vec4& StartColor() const { return m_startColor; }
    void SetStartColor(const glm::vec4& color) { m_startColor = color; }
    // Particles a second while emitting.
    float EmissionRate() const { return m_emissionRate; }
    void SetEmissionRate(float perSecond);
    // Particles emitted at once at the start of every cycle.
    int BurstCount() const { return m_burstCount; }
    void SetBurstCount(int count);
    // Multiplies the world's gravity of 9.81 down.
    float GravityModifier() const { return m_gravityModifier; }
    void SetGravityModifier(float modifier) { m_gravityModifier = modifier; }
    // The half angle, in degrees, of the cone particles leave in (0 = straight along Forward).
    float ShapeAngle() const { return m_shapeAngle; }
    void SetShapeAngle(float degrees);
    // Particles left behind where they were born instead of following the object.
    bool WorldSpace() const { return m_worldSpace; }
    void SetWorldSpace(bool worldSpace);
    // The most particles alive at once; changing it clears the system.
    std::size_t MaxParticles() const { return m_particles.size(); }
    void SetMaxParticles(std::size_t count);

    // Multiplies the particles' colour (with its tint) and may give them a texture; without
    // one they are soft round dots.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Emit(int count);
    void Kill(std::size_t index);

    std::vector<Particle> m_particles;
    std::size_t m_count = 0;
    std::shared_ptr<Material> m_material;
    Random m_random;
    bool m_loop = true;
    float m_duration = 5.0f;
    bool m_playOnAwake = true;
    float m_startLifetime = 5.0f;
    float m_startSpeed = 5.0f;
    float m_startSize = 1.0f;
    glm::vec4 m_startColor{1.0f};
    float m_emissionRate = 10.0f;
    int m_burstCount = 0;
    float m_gravityModifier = 0.0f;
    float m_shapeAngle = 25.0f;
    bool m_worldSpace = false;

    bool m_playing = false;
    bool m_emitting = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f;
};

} // namespace engine
