/*
 * Ties each component class to the type name that content files spell. The strings are therefore
 * part of the file format: renaming one means changing the scenes and prefabs that use it.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<TweenPosition>("TweenPosition");
    ComponentRegistry::Register<TweenScale>("TweenScale");
    ComponentRegistry::Register<TweenRotation>("TweenRotation");
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
}

} // namespace engine
