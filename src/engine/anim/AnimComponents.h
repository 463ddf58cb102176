// Registers the animation components by name for scene and prefab files: Animator,
// TweenPosition, TweenScale, TweenRotation and TweenAlpha. Called once at boot.
#pragma once

namespace engine {

void RegisterAnimComponents();

} // namespace engine
