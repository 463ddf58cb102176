/*
 * Writes components as JSON values: SetTag and OnSensorLayer change the object they are given,
 * while the other functions return a new component that belongs to no object until the caller adds
 * it.
 */
#include "models/CourseParts.h"

#include "models/Course.h"

namespace models {

void SetTag(json& object, const std::string& tag) {
    object["Tag"] = tag;
}

void OnSensorLayer(json& object) {
    object["Layer"] = 9;
}

json BoxCollider(Vec center, Vec size, bool trigger) {
    return {{"Type", "BoxCollider"}, {"IsTrigger", trigger}, {"Center", center}, {"Size", size}};
}

json SphereCollider(Vec center, double radius, bool trigger) {
    return {{"Type", "SphereCollider"}, {"IsTrigger", trigger}, {"Center", center}, {"Radius", radius}};
}

// Gravity is on and the body is not kinematic, so the constraints alone hold it still; once they
// are lifted it falls without further setup.
json FrozenBody(double mass) {
    return {{"Type", "Rigidbody"},
            {"Mass", mass},
            {"UseGravity", true},
            {"IsKinematic", false},
            {"Constraints", {"FreezePositionX", "FreezePositionY", "FreezePositionZ", "FreezeRotation"}}};
}

json Animator(std::string_view controller) {
    return {{"Type", "Animator"}, {"Controller", std::string(controller)}};
}

json HazardAnimator() {
    return Animator(HazardController);
}

// Rate and burst are both written: a default Emitter has rate 0 and emits its 16 particles at
// once.
json Particles(const Emitter& e) {
    return {{"Type", "ParticleSystem"},     {"Loop", e.Loop},
            {"PlayOnAwake", e.PlayOnAwake}, {"Duration", e.Duration},
            {"StartLifetime", e.Lifetime},  {"StartSpeed", e.Speed},
            {"StartSize", e.Size},          {"StartColor", ColourOf(e.Colour)},
            {"EmissionRate", e.Rate},       {"BurstCount", e.Burst},
            {"GravityModifier", e.Gravity}, {"ShapeAngle", e.Angle},
            {"WorldSpace", e.WorldSpace},   {"MaxParticles", e.MaxParticles}};
}

} // namespace models
