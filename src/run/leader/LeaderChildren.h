// The child layout of the leader template that the leader and its slot rig index, and the
// lookup that turns a missing child into a content error naming the template.
// CharacterController and CharacterStateManager read the template through it.
#pragma once

namespace engine {
class Transform;
}

namespace LeaderChildren {

constexpr int CapsuleCollider = 0;
constexpr int SpeedUpEffects = 1;
constexpr int RunRig = 2;
constexpr int SizeRig = 3;
constexpr int CoinAnimation = 4;
constexpr int CloneRig = 5;
constexpr int RockAnimation = 6;
constexpr int WaterEffect = 7;

// Child `index` of `parent`; an engine::ContentError when the template has no such child.
engine::Transform& Child(const engine::Transform& parent, int index);

} // namespace LeaderChildren
