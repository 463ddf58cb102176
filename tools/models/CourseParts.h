// Components and small shapes that the course templates share: tags, colliders, rigid
// bodies, animators and particle emitters. The course builders (Landforms, Scenery,
// Hazards, Items, Effects) assemble their trees from these and from Node.h.
#pragma once

#include "models/Node.h"

#include <string>
#include <string_view>

namespace models {

void SetTag(json& object, const std::string& tag);
// Puts a trigger on the run's sensor layer (layer 9), which meets only the runner's colliders
// (layer 8): the pick-ups and the near triggers of the obstacles.
void OnSensorLayer(json& object);

json BoxCollider(Vec center, Vec size, bool trigger);
json SphereCollider(Vec center, double radius, bool trigger);
// A body that the physics leaves where it is until its package frees it.
json FrozenBody(double mass);
// An animator on one of the course's controllers (Course.h); the plain hazard one by default.
json Animator(std::string_view controller);
json HazardAnimator();

// A cone emitter along the object's local +z.
struct Emitter {
    bool Loop = false;
    double Duration = 1.0;
    double Lifetime = 0.6;
    double Speed = 3.0;
    double Size = 0.3;
    pictures::Colour Colour = pictures::White;
    double Rate = 0.0;
    int Burst = 16;
    double Gravity = 0.0;
    double Angle = 40.0;
    bool WorldSpace = false;
    int MaxParticles = 24;
    bool PlayOnAwake = true;
};
json Particles(const Emitter& emitter);

} // namespace models
