/*
 * Simulates particles in a pool of fixed size, whose first m_count entries are the live ones. Play
 * starts a cycle and emits its burst; Update then passes the frame's time to Simulate, which ages
 * and moves the live particles before emitting new ones. Emit fills the entries after the live
 * ones and Kill closes gaps from the end, so the live range stays unbroken. Emitting and playing
 * are separate states: a system that does not loop stops emitting when its cycle ends, but plays
 * on until its last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr float Gravity = 9.81f;
// Short enough for any effect, long enough that a looping cycle never spins a frame.
constexpr float MinDuration = 0.01f;
constexpr std::size_t DefaultCapacity = 1000;
// Limits both Load and SetMaxParticles, which also keeps the pool's size well within the int that
// Emit counts with.
constexpr std::size_t MaxCapacity = 100000;

// Logs a bad runtime value once and says whether to keep the old one.
bool Rejected(bool bad, const char* what, float value) {
    if (bad) {
        Log::Warning(std::string("particle system: ignored ") + what + " " + std::to_string(value));
    }
    return bad;
}

} // namespace

// The whole pool is allocated up front, so emitting never has to grow it.
ParticleSystem::ParticleSystem() : m_particles(DefaultCapacity) {}

// A field that is left out keeps its present value, since the members themselves serve as the
// fallbacks.
void ParticleSystem::Load(const FieldReader& fields) {
    const auto nonNegative = [&](const char* key, float fallback) {
        const float value = fields.GetOr(key, fallback);
        // Written as a negated comparison so that NaN fails too; `value < 0` would let it through.
        // The other float checks here do the same.
        if (!(value >= 0.0f)) {
            fields.Fail(key, "must not be negative");
        }
        return value;
    };
    m_loop = fields.GetOr("Loop", m_loop);
    m_playOnAwake = fields.GetOr("PlayOnAwake", m_playOnAwake);
    m_duration = fields.GetOr("Duration", m_duration);
    if (!(m_duration >= MinDuration)) {
        fields.Fail("Duration", "must be at least " + std::to_string(MinDuration) + " seconds");
    }
    m_startLifetime = nonNegative("StartLifetime", m_startLifetime);
    m_startSpeed = fields.GetOr("StartSpeed", m_startSpeed);
    m_startSize = nonNegative("StartSize", m_startSize);
    if (fields.Has("StartColor")) {
        const std::vector<float> color = fields.Get<std::vector<float>>("StartColor");
        if (color.size() != 3 && color.size() != 4) {
            fields.Fail("StartColor", "must list 3 or 4 numbers");
        }
        m_startColor = {color[0], color[1], color[2], color.size() == 4 ? color[3] : 1.0f};
    }
    m_emissionRate = nonNegative("EmissionRate", m_emissionRate);
    const int burst = fields.GetOr("BurstCount", m_burstCount);
    if (burst < 0) {
        fields.Fail("BurstCount", "must not be negative");
    }
    m_burstCount = burst;
    m_gravityModifier = fields.GetOr("GravityModifier", m_gravityModifier);
    m_shapeAngle = fields.GetOr("ShapeAngle", m_shapeAngle);
    if (!(m_shapeAngle >= 0.0f && m_shapeAngle <= 180.0f)) {
        fields.Fail("ShapeAngle", "must be 0 to 180 degrees");
    }
    m_worldSpace = fields.GetOr("WorldSpace", m_worldSpace);
    // Without the field this is the present size, for which SetMaxParticles returns early and
    // keeps the live particles.
    const int capacity = fields.GetOr("MaxParticles", static_cast<int>(m_particles.size()));
    if (capacity < 0 || static_cast<std::size_t>(capacity) > MaxCapacity) {
        fields.Fail("MaxParticles", "must be 0 to " + std::to_string(MaxCapacity));
    }
    SetMaxParticles(static_cast<std::size_t>(capacity));
    if (fields.Has("Texture")) {
        const auto picture = fields.Get<std::string>("Texture");
        std::shared_ptr<Texture> texture = Services().Resources.LoadTexture(picture);
        if (!texture) {
            fields.Fail("Texture", "names no picture '" + picture + "'");
        }
        // A new material replaces the one set before, so other users of that one don't get this
        // texture.
        m_material = std::make_shared<Material>();
        m_material->SetMainTexture(std::move(texture));
    }
}

void ParticleSystem::Play() {
    // A system that does not loop still counts as playing while its last particles live, so a
    // restart in that time needs Stop first.
    if (m_playing) {
        return;
    }
    m_playing = true;
    m_emitting = true;
    m_cycleTime = 0.0f;
    m_emitDebt = 0.0f;
    // The first cycle's burst has to come from here, as Simulate emits one only when a cycle wraps
    // round. Particles left from an earlier run stay.
    Emit(m_burstCount);
}

void ParticleSystem::Stop() {
    m_playing = false;
    m_emitting = false;
}

void ParticleSystem::Clear() {
    m_count = 0;
}

void ParticleSystem::Simulate(float seconds) {
    // Zero, negative and NaN times change nothing.
    if (!(seconds > 0.0f)) {
        return;
    }
    glm::vec3 gravity(0.0f, -Gravity * m_gravityModifier, 0.0f);
    if (!m_worldSpace && m_gravityModifier != 0.0f) {
        // Local particles turn with the object, so world down is turned into its space; otherwise
        // they would fall along the object's own y axis.
        gravity = glm::inverse(GetTransform()->Rotation()) * gravity;
    }
    for (std::size_t i = 0; i < m_count;) {
        Particle& particle = m_particles[i];
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) {
            Kill(i);
            // Kill has moved the last live particle into slot i, so i must not advance or that one
            // would miss this step.
            continue;
        }
        // Velocity changes first, and the position then uses the new value.
        particle.Velocity += gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        ++i;
    }
    float left = seconds;
    while (m_emitting && left > 0.0f) {
        // A step ends at the cycle's end at the latest. With a duration of 5, a cycle time of 4.9
        // and 0.25 s to go, it is 0.1, and the remaining 0.15 falls in the next cycle. If the
        // duration was cut below the cycle time, the step is 0 and the cycle ends at once.
        const float step = std::clamp(m_duration - m_cycleTime, 0.0f, left);
        // The fraction is carried over, so that low rates work at any frame rate. At 10 a second,
        // 0.25 s makes 2.5 due: 2 are emitted and 0.5 waits.
        m_emitDebt += m_emissionRate * step;
        const float due = std::floor(m_emitDebt);
        m_emitDebt -= due;
        // Capped while still a float, as a very large count would not fit an int. Particles that
        // find no room are dropped, not owed, since the debt has already been reduced.
        Emit(static_cast<int>(std::min(due, static_cast<float>(m_particles.size()))));
        m_cycleTime += step;
        left -= step;
        if (m_cycleTime >= m_duration) {
            if (m_loop) {
                m_cycleTime = 0.0f;
                Emit(m_burstCount);
            } else {
                m_emitting = false;
            }
        }
    }
    // Checked after emission, so that particles born in this very step keep the system playing.
    if (m_playing && !m_emitting && m_count == 0) {
        m_playing = false;
    }
}

void ParticleSystem::Emit(int count) {
    // A full pool emits nothing; live particles are not replaced.
    const int room = static_cast<int>(m_particles.size() - m_count);
    count = std::min(count, room);
    if (count <= 0) {
        return;
    }
    const Transform& transform = *GetTransform();
    // World-space particles take the object's place and rotation at birth. Local ones start at
    // zero, unturned, because their coordinates are relative to the object.
    const glm::vec3 origin = m_worldSpace ? transform.Position() : glm::vec3(0.0f);
    const glm::quat turn = m_worldSpace ? transform.Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // An angle of 0 gives 1, so all go straight along +z; 25 degrees gives about 0.906; 180 gives
    // -1, the full sphere.
    const float lowestCos = std::cos(glm::radians(m_shapeAngle));
    for (int n = 0; n < count; ++n) {
        // Uniform over the cone's cap of directions.
        const float cosTheta = m_random.Range(lowestCos, 1.0f);
        // Rounding could push the difference just below zero, and the square root would then be
        // NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = m_random.Range(0.0f, glm::two_pi<float>());
        const glm::vec3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle& particle = m_particles[m_count++];
        particle.Position = origin;
        particle.Velocity = turn * direction * m_startSpeed;
        particle.Color = m_startColor;
        particle.Size = m_startSize;
        particle.Age = 0.0f;
        particle.Lifetime = m_startLifetime;
    }
}

void ParticleSystem::Kill(std::size_t index) {
    // Constant time, but it changes the particles' order. The index must be that of a live
    // particle.
    m_particles[index] = m_particles[--m_count];
}

void ParticleSystem::SetDuration(float seconds) {
    // The minimum also limits how many cycles one long Simulate call can loop through.
    if (!Rejected(!(seconds >= MinDuration), "duration", seconds)) {
        m_duration = seconds;
    }
}

void ParticleSystem::SetStartLifetime(float seconds) {
    if (!Rejected(!(seconds >= 0.0f), "start lifetime", seconds)) {
        m_startLifetime = seconds;
    }
}

void ParticleSystem::SetStartSize(float size) {
    if (!Rejected(!(size >= 0.0f), "start size", size)) {
        m_startSize = size;
    }
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    if (!Rejected(!(perSecond >= 0.0f), "emission rate", perSecond)) {
        m_emissionRate = perSecond;
    }
}

void ParticleSystem::SetBurstCount(int count) {
    if (!Rejected(count < 0, "burst count", static_cast<float>(count))) {
        m_burstCount = count;
    }
}

void ParticleSystem::SetShapeAngle(float degrees) {
    if (!Rejected(!(degrees >= 0.0f && degrees <= 180.0f), "shape angle", degrees)) {
        m_shapeAngle = degrees;
    }
}

void ParticleSystem::SetWorldSpace(bool worldSpace) {
    if (worldSpace != m_worldSpace) {
        m_worldSpace = worldSpace;
        // Stored positions and velocities would be read in the wrong space after the switch.
        Clear();
    }
}

void ParticleSystem::SetMaxParticles(std::size_t count) {
    if (count == m_particles.size()) {
        return;
    }
    if (Rejected(count > MaxCapacity, "particle capacity", static_cast<float>(count))) {
        return;
    }
    // Overwrites the live particles too, hence the count of 0 below. A capacity of 0 is allowed
    // and emits nothing. Playing and emitting carry on as before.
    m_particles.assign(count, Particle{});
    m_particles.shrink_to_fit();
    m_count = 0;
}

void ParticleSystem::Awake() {
    // Each system scatters its own way, yet the same on every run with the same seed.
    Random& effects = Services().EffectsRandom;
    // Two statements fix the order of the draws; within one expression the compiler could choose
    // it, and the same seed might give another result.
    const auto high = static_cast<std::uint64_t>(effects.Range(0, std::numeric_limits<int>::max()));
    const auto low = static_cast<std::uint64_t>(effects.Range(0, std::numeric_limits<int>::max()));
    // The low draw is below 2^31, so it never overlaps the high one in the upper 32 bits.
    m_random.Seed(high << 32 | low);
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Services().Time.Delta()));
}

void ParticleSystem::OnDisable() {
    // Without this, m_playing would stay set and the Play in OnEnable would do nothing.
    Stop();
    Clear();
}

} // namespace engine
