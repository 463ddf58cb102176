// The pooled effects: bursts of particles for pick-ups, hits, splashes and breaking
// rocks. The kinds the islands recolour keep their emitters where the theme reads them:
// "rockDeadEffect" children, the splash's first and third child, the big-buff glow's
// first child and its second child, the drop-water effect's own and two children.
#include "models/Course.h"
#include "models/CourseLook.h"
#include "models/CourseParts.h"

#include <string>

namespace models {
namespace {

using pictures::Colour;

// A one-shot burst in every direction.
Emitter Burst(const Colour& colour, double size, int count, double speed, double gravity) {
    // Loop and Rate keep their defaults, false and 0, so the burst is all that is emitted.
    // MaxParticles equals the count so that the whole burst fits; a caller that raises Burst
    // afterwards must raise MaxParticles with it. The initialisers have to follow the order of
    // Emitter's fields.
    return {.Duration = 0.5,
            .Lifetime = 0.6,
            .Speed = speed,
            .Size = size,
            .Colour = colour,
            .Burst = count,
            .Gravity = gravity,
            .Angle = 180.0,
            .MaxParticles = count};
}

// A one-shot fountain upwards from a child turned so that its +z points up.
json Fountain(const std::string& name, const Emitter& emitter, Vec position = {0, 0, 0}) {
    json child = Object(name, position, {-90, 0, 0});
    AddComponent(child, Particles(emitter));
    return child;
}

// Only the root gets the tag; children added later stay untagged.
json Effect(const std::string& id) {
    json effect = Object(id);
    SetTag(effect, "Effect");
    return effect;
}

// The emitter sits on the unturned root, so a narrowed cone opens along the effect's own +z,
// unlike Fountain's, which points up.
json Simple(const std::string& id, const Emitter& emitter) {
    json effect = Effect(id);
    AddComponent(effect, Particles(emitter));
    return effect;
}

json EatCoin() {
    Emitter e = Burst(Colour::Hex(0xffd933), 0.15, 12, 2.5, 0.5);
    e.Duration = 0.5;
    e.Lifetime = 0.4;
    e.Angle = 35.0;
    e.MaxParticles = 16;
    return Simple("eatCoinEffect", e);
}

json Bomb() {
    Emitter e = Burst(Colour::Hex(0xff731a), 0.3, 24, 4.0, 0.2);
    // The flash is a mesh child and not a particle, so the emitter's lifetime of 0.7 does not
    // govern it; it lasts as long as the effect object.
    e.Duration = 0.8;
    e.Lifetime = 0.7;
    e.Angle = 90.0;
    e.MaxParticles = 32;
    json effect = Simple("bombEffect", e);
    AddChild(effect, Part("flash", "Sphere", Colour::Hex(0xffe699), {0, 0, 0}, {0.8, 0.8, 0.8}));
    return effect;
}

json RockDead(const std::string& id, double scale) {
    json effect = Effect(id);
    // The scale acts on size and speed but not on count or gravity: at 2.0 the 18 particles have
    // size 0.7 and speed 8. The child is called "rockDeadEffect" whatever the id, because the
    // theme looks for that name.
    Emitter e = Burst(Colour::Hex(0x8d939a), 0.35 * scale, 18, 4.0 * scale, 1.0);
    e.Angle = 70.0;
    AddChild(effect, Fountain("rockDeadEffect", e));
    return effect;
}

json DropWater() {
    json effect = Effect("characterDropWaterEffect");
    // This cone stays on the root, where the theme expects the effect's own emitter, and so is not
    // turned upwards as the drops and foam are.
    Emitter splash = Burst(Colour::Hex(0x90e0ef, 0.85f), 0.3, 16, 4.0, 1.0);
    splash.Angle = 35.0;
    AddComponent(effect, Particles(splash));
    AddChild(effect, Fountain("drops", Burst(Colour::Hex(0xcaf0f8, 0.9f), 0.15, 20, 6.0, 1.2)));
    Emitter foam = Burst(Colour::Hex(0xffffff, 0.8f), 0.5, 10, 1.5, 0.0);
    foam.Angle = 90.0;
    AddChild(effect, Fountain("foam", foam));
    return effect;
}

json Splash() {
    json effect = Effect("splashEffect");
    // The order of the children matters, since the theme picks them by position: column is first
    // and ring third, with the white mist between them left as it is. A child inserted earlier
    // would shift the recolouring to the wrong emitter. The angles set the shapes: 25 keeps the
    // column narrow, 85 spreads the ring almost flat.
    Emitter column = Burst(Colour::Hex(0x48cae4, 0.85f), 0.3, 16, 5.0, 1.2);
    column.Angle = 25.0;
    AddChild(effect, Fountain("column", column));
    AddChild(effect, Fountain("mist", Burst(Colour::Hex(0xffffff, 0.6f), 0.6, 8, 1.0, 0.0)));
    Emitter ring = Burst(Colour::Hex(0xade8f4, 0.9f), 0.2, 20, 3.0, 0.3);
    ring.Angle = 85.0;
    AddChild(effect, Fountain("ring", ring));
    return effect;
}

json BigBuff() {
    json effect = Effect("bigBuffEffect");
    Emitter glow = Burst(Colour::Hex(0xffd166, 0.8f), 0.6, 12, 2.0, 0.0);
    glow.Lifetime = 0.8;
    // The reference points into the effect's list of children, so finish with it before adding
    // another child to the effect, which could move the entry.
    json& first = AddChild(effect, Fountain("glow", glow));
    // An empty object that keeps the sparks in second place, where the theme reads them.
    AddChild(first, Object("centre"));
    // Being under the glow, the sparks inherit its turn of -90 degrees and need none of their own.
    json& sparks = AddChild(first, Object("sparks"));
    AddComponent(sparks, Particles(Burst(Colour::Hex(0xfff3b0), 0.2, 24, 5.0, 0.4)));
    return effect;
}

json BulletHit(const CourseLook& look) {
    // Only the burst takes a tint from the island's accent; the smoke is the same grey everywhere,
    // and its negative gravity makes it drift up.
    json effect =
        Simple("bulletHitEffect", Burst(Mix(Colour::Hex(0xff9f1c), look.Accent, 0.35f), 0.35, 20, 4.5, 0.3));
    AddChild(effect, Fountain("smoke", Burst(Colour::Hex(0x6c757d, 0.6f), 0.6, 8, 1.5, -0.1)));
    return effect;
}

} // namespace

void AddEffects(Assets& out) {
    // One id serves as both the path's last part and the root's name, so the two cannot differ.
    const auto simple = [&](const std::string& id, const Emitter& emitter) {
        out.push_back({TemplatePath("Effect", id), Simple(id, emitter)});
    };
    // The sign of the last argument decides the drift: below zero the particles rise, above zero
    // they fall, and at 0.0 they fly straight on.
    simple("ufo_effect", Burst(Colour::Hex(0x72efdd), 0.25, 20, 3.0, -0.2));
    simple("goldBoxEffect", Burst(Colour::Hex(0xffc300), 0.25, 24, 4.0, 0.6));
    simple("specialBoxEffect", Burst(Colour::Hex(0xb5179e), 0.25, 24, 4.0, 0.6));
    simple("ufoStartEffect", Burst(Colour::Hex(0x4cc9f0), 0.35, 16, 2.5, -0.3));
    simple("characterEatMeatEffect", Burst(Colour::Hex(0xff4d6d), 0.25, 14, 2.5, 0.2));
    simple("eggEffect", Burst(Colour::Hex(0xfff1d0), 0.25, 16, 3.0, 0.6));
    simple("chomperDeadEffect", Burst(Colour::Hex(0x2dc653), 0.35, 20, 4.0, 0.8));
    simple("hitEffect", Burst(Colour::Hex(0xffffff), 0.3, 12, 3.5, 0.0));
    simple("knockOutEffect", Burst(Colour::Hex(0xffe066), 0.3, 10, 1.5, -0.2));
    simple("characterDeadEffect", Burst(Colour::Hex(0xe9ecef), 0.4, 18, 3.0, -0.3));
    simple("electronicDeadEffect", Burst(Colour::Hex(0x4cc9f0), 0.3, 22, 4.5, 0.4));
    simple("cloneEffect", Burst(Colour::Hex(0xc77dff), 0.3, 18, 3.0, 0.4));
    simple("ufoLandEffect", Burst(Colour::Hex(0x90e0ef), 0.4, 20, 3.5, -0.1));
    out.push_back({TemplatePath("Effect", "eatCoinEffect"), EatCoin()});
    out.push_back({TemplatePath("Effect", "bombEffect"), Bomb()});
    out.push_back({TemplatePath("Effect", "characterDropWaterEffect"), DropWater()});
    out.push_back({TemplatePath("Effect", "splashEffect"), Splash()});
    out.push_back({TemplatePath("Effect", "bigBuffEffect"), BigBuff()});
    static constexpr std::pair<const char*, double> Rocks[4] = {{"rockDeadEffectS", 0.7},
                                                                {"rockDeadEffectM", 1.0},
                                                                {"rockDeadEffectL", 1.4},
                                                                {"rockDeadEffectX", 2.0}};
    for (const auto& [id, scale] : Rocks) {
        out.push_back({TemplatePath("Effect", id), RockDead(id, scale)});
    }
    // The plain template carries the look of BaseIsland, which is 1, so its tree equals that of
    // the "_1" variant below.
    out.push_back({TemplatePath("Effect", "bulletHitEffect"), BulletHit(CourseLookOf(BaseIsland))});
    // CourseLookOf indexes a table of eight rows without a range check, so IslandCount must not
    // grow beyond that table.
    for (int island = 0; island < IslandCount; ++island) {
        out.push_back({VariantPath("Effect", "bulletHitEffect", island), BulletHit(CourseLookOf(island))});
    }
}

} // namespace models
