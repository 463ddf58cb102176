/*
 * Checks the index before the lookup, because the result of GetChild is dereferenced at once; the
 * error names the object and the child needed, so the template can be corrected.
 */
#include "run/leader/LeaderChildren.h"

#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"

#include <string>

engine::Transform& LeaderChildren::Child(const engine::Transform& parent, int index) {
    if (index < 0 || index >= parent.ChildCount()) {
        throw engine::ContentError("the leader's object \"" + parent.GetGameObject()->Name() + "\" has " +
                                   std::to_string(parent.ChildCount()) + " children; child " +
                                   std::to_string(index) + " is needed");
    }
    return *parent.GetChild(index);
}
